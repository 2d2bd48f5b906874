/*
 * Runs HTTP requests whose state sits in one process-wide list until they end. send builds a
 * Running entry, hooks the loader's status, completion and error events to it and starts the load.
 * An ending event goes through end, which marks the entry and takes it off the list before the
 * caller's callback runs, so a callback can start a new request or call running without meeting
 * the finished one.
 */
#include "game/WebRequest.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/loop/EventLoop.h"
#include "platform/net/HTTPStatusEvent.h"
#include "platform/net/URLLoader.h"

namespace zt {

namespace {

struct Running {
    std::unique_ptr<pf::URLLoader> loader;
    // Stays 0 until an HTTP_STATUS event arrives. The error handler reads 0 as no answer at all,
    // so an error after a 404 goes to onAnswer and a lost connection to onFailure.
    int status = 0;
    bool ended = false;
};

std::vector<std::shared_ptr<Running>>& all() {
    static std::vector<std::shared_ptr<Running>> r;
    return r;
}

/// Takes the request off the list; the loader is freed on a later turn,
/// since it is still inside its own event.
void end(const std::shared_ptr<Running>& r) {
    r->ended = true;
    auto& l = all();
    l.erase(std::remove(l.begin(), l.end(), r), l.end());
    if (auto* loop = pf::EventLoop::currentOrNull()) loop->post([r] {});
}

}  // namespace

void WebRequest::send(const pf::URLRequest& request, OnAnswer onAnswer, OnFailure onFailure, bool binary) {
    auto r = std::make_shared<Running>();
    r->loader = std::make_unique<pf::URLLoader>();
    r->loader->dataFormat = binary ? pf::URLLoader::DataFormat::BINARY : pf::URLLoader::DataFormat::TEXT;
    // The handlers are stored in the loader that the entry owns; a strong pointer here would close
    // a cycle and the entry would never be freed.
    std::weak_ptr<Running> weak = r;
    r->loader->on<pf::HTTPStatusEvent>(pf::HTTPStatusEvent::HTTP_STATUS, [weak](pf::HTTPStatusEvent& e) {
        if (auto self = weak.lock()) self->status = e.status;
    });
    r->loader->addEventListener(pf::Event::COMPLETE, [weak, onAnswer](pf::Event&) {
        auto self = weak.lock();
        if (!self || self->ended) return;
        Answer a{self->status, self->loader->text(), self->loader->bytes()};
        end(self);
        if (onAnswer) onAnswer(a);
    });
    r->loader->addEventListener(pf::ErrorEvent::IO_ERROR, [weak, onAnswer, onFailure](pf::Event& e) {
        auto self = weak.lock();
        if (!self || self->ended) return;
        end(self);
        if (self->status > 0) {
            // The server answered with an error status: that is an answer.
            Answer a{self->status, self->loader->text(), self->loader->bytes()};
            if (onAnswer) onAnswer(a);
            return;
        }
        auto* err = dynamic_cast<pf::ErrorEvent*>(&e);
        if (onFailure) onFailure(err ? err->text() : std::string("request failed"));
    });
    // The list keeps the entry alive once send returns; the handlers' weak pointers would expire
    // without it.
    all().push_back(r);
    try {
        r->loader->load(request);
    } catch (const std::exception& ex) {
        std::string why = ex.what();
        end(r);
        if (auto* loop = pf::EventLoop::currentOrNull())
            loop->post([onFailure, why] {
                if (onFailure) onFailure(why);
            });
        else if (onFailure)
            onFailure(why);
    }
}

size_t WebRequest::running() {
    return all().size();
}

void WebRequest::cancelAll() {
    for (auto& r : all()) {
        // Marked before close, so an event raised by closing finds the entry ended and calls
        // nobody.
        r->ended = true;
        r->loader->close();
    }
    all().clear();
}

}  // namespace zt
