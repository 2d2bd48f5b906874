#include "utils/InternetChecker.h"

#include <memory>

#include "platform/loop/EventLoop.h"
#include "platform/loop/Trace.h"
#include "platform/net/URLLoader.h"
#include "utils/ResourceBundle.h"

namespace zt {

bool InternetChecker::internetOk = false;
std::optional<std::string> InternetChecker::internetMsg;

namespace {
std::shared_ptr<pf::URLLoader>& current() {
    static std::shared_ptr<pf::URLLoader> l;
    return l;
}
}  // namespace

std::string InternetChecker::check() {
    std::string answer =
        internetMsg && *internetMsg != "OK" ? *internetMsg : ResourceBundle::get("noInternet");
    auto* loop = pf::EventLoop::currentOrNull();
    if (!loop) return answer;
    std::string locale = ResourceBundle::getUserPreferredLocale();
    std::string url = ResourceBundle::getSite() +
                      "grid_status.jsp?hl=" + (locale.empty() ? locale : locale.substr(1)) + "&" +
                      std::to_string(loop->wallNow());
    auto loader = std::make_shared<pf::URLLoader>();
    std::weak_ptr<pf::URLLoader> weak = loader;
    loader->addEventListener(pf::Event::COMPLETE, [weak](pf::Event&) {
        if (auto l = weak.lock()) onStatusAnswer(l->text());
    });
    loader->addEventListener(pf::ErrorEvent::IO_ERROR, [](pf::Event&) { onStatusFailure(); });
    try {
        loader->load(pf::URLRequest(url));
        // A newer check replaces the one still running; the old loader goes on a later turn.
        if (auto old = current()) loop->post([old] {});
        current() = loader;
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
            second = body.substr(semi + 1, next == std::string::npos ? std::string::npos : next - semi - 1);
        }
        internetMsg = second;
        internetOk = true;
    }
}

void InternetChecker::onStatusFailure() {
    internetOk = false;
    pf::trace("internet error", pf::TraceLevel::Info);
}

void InternetChecker::reset() {
    internetOk = false;
    internetMsg.reset();
    current().reset();
}

}  // namespace zt
