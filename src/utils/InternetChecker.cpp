/*
 * Keeps the last known server status and refreshes it in the background. check hands back the text
 * already known and starts a loader, whose events later reach onStatusAnswer or onStatusFailure;
 * these change the static state that the next check reads. The list in running() owns each loader
 * until its event has come.
 */
#include "utils/InternetChecker.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/loop/EventLoop.h"
#include "platform/loop/Trace.h"
#include "platform/net/URLLoader.h"
#include "utils/ResourceBundle.h"

namespace zt {

bool InternetChecker::internetOk = false;
std::optional<std::string> InternetChecker::internetMsg;

namespace {
// Every check still waiting for its answer: each updates the state when it arrives, a newer check
// does not cancel an older one.
std::vector<std::shared_ptr<pf::URLLoader>>& running() {
    static std::vector<std::shared_ptr<pf::URLLoader>> l;
    return l;
}

// Lets go of a finished loader on a later turn, never inside its own event.
void finished(const std::shared_ptr<pf::URLLoader>& loader) {
    auto& list = running();
    auto it = std::find(list.begin(), list.end(), loader);
    if (it == list.end()) return;
    auto held = *it;
    list.erase(it);
    if (auto* loop = pf::EventLoop::currentOrNull()) loop->post([held] {});
}
}  // namespace

std::string InternetChecker::check() {
    // A stored "OK" is no text for a banner, so it gives the "noInternet" text, as does having no
    // answer yet.
    std::string answer =
        internetMsg && *internetMsg != "OK" ? *internetMsg : ResourceBundle::get("noInternet");
    auto* loop = pf::EventLoop::currentOrNull();
    if (!loop) return answer;
    std::string locale = ResourceBundle::getUserPreferredLocale();
    std::string url = ResourceBundle::getSite() +
                      "grid_status.jsp?hl=" + (locale.empty() ? locale : locale.substr(1)) + "&" +
                      std::to_string(loop->wallNow());
    auto loader = std::make_shared<pf::URLLoader>();
    // The listeners hold the loader weakly: a strong pointer inside the loader's own listener
    // would keep it alive for ever.
    std::weak_ptr<pf::URLLoader> weak = loader;
    loader->addEventListener(pf::Event::COMPLETE, [weak](pf::Event&) {
        auto l = weak.lock();
        if (!l) return;
        onStatusAnswer(l->text());
        finished(l);
    });
    loader->addEventListener(pf::ErrorEvent::IO_ERROR, [weak](pf::Event&) {
        onStatusFailure();
        if (auto l = weak.lock()) finished(l);
    });
    try {
        loader->load(pf::URLRequest(url));
        running().push_back(loader);
    } catch (const std::exception&) {
        onStatusFailure();
    }
    return answer;
}

void InternetChecker::onStatusAnswer(const std::string& body) {
    auto semi = body.find(';');
    std::string first = body.substr(0, semi);
    if (first == "true") {
        internetMsg = ResourceBundle::get("noInternet");
        internetOk = false;
    } else {
        std::string second;
        if (semi != std::string::npos) {
            auto next = body.find(';', semi + 1);
            // Takes the text between the first two semicolons, or all after the first when there
            // is no second: "false;Down;x" gives "Down".
            second = body.substr(semi + 1, next == std::string::npos ? std::string::npos : next - semi - 1);
        }
        internetMsg = second;
        internetOk = true;
    }
}

void InternetChecker::onStatusFailure() {
    // internetMsg is left alone, so a message from an earlier answer is still shown by the next
    // check.
    internetOk = false;
    pf::trace("internet error", pf::TraceLevel::Info);
}

void InternetChecker::reset() {
    internetOk = false;
    internetMsg.reset();
    running().clear();
}

}  // namespace zt
