/*
 * Turns launch arguments into invoke events and holds them until the app listens. take() picks out
 * the options it knows, informs the attribution and push kits, and queues events through invoke().
 * Events gather in waiting_ until listen() is called; from then on each new one also schedules a
 * delivery on the event loop.
 */
#include "platform/native/LaunchLinks.h"

#include <nlohmann/json.hpp>

#include "platform/loop/EventLoop.h"
#include "platform/native/AttributionKit.h"
#include "platform/native/PushKit.h"

namespace pf {

namespace {

std::unique_ptr<LaunchLinks>& launchLinksSlot() {
    static std::unique_ptr<LaunchLinks> k;
    return k;
}

/// The link a notification carries ("url"), or none.
std::string notificationLink(const std::string& payload) {
    // With exceptions turned off, malformed JSON gives a discarded value, which is not an object
    // and so yields an empty link.
    auto j = nlohmann::json::parse(payload, nullptr, false);
    if (!j.is_object()) return {};
    auto url = j.find("url");
    return url != j.end() && url->is_string() ? url->get<std::string>() : std::string();
}

}  // namespace

LaunchLinks& LaunchLinks::instance() {
    if (!launchLinksSlot()) launchLinksSlot().reset(new LaunchLinks());
    return *launchLinksSlot();
}

void LaunchLinks::reset() {
    launchLinksSlot().reset();
}

std::vector<std::string> LaunchLinks::take(const std::vector<std::string>& args) {
    std::vector<std::string> rest;
    std::string opened, link, params, payload;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        bool hasValue = i + 1 < args.size();
        // An option takes the next argument whatever it looks like. {"--open-url", "u", "x"} opens
        // "u" and returns {"x"}, while a closing "--open-url" with no value is returned to the
        // caller. A repeated option keeps its last value.
        if (a == "--open-url" && hasValue)
            opened = args[++i];
        else if (a == "--deep-link" && hasValue)
            link = args[++i];
        else if (a == "--link-params" && hasValue)
            params = args[++i];
        else if (a == "--push-payload" && hasValue)
            payload = args[++i];
        else
            rest.push_back(a);
    }
    if (!opened.empty()) instance().invoke("openUrl", {opened});
    if (!link.empty()) {
        AttributionKit::instance().deliverLink(link, params, false);
        instance().invoke("openUrl", {link});
    }
    if (!payload.empty()) {
        PushKit::instance().setLaunchNotification(payload);
        // The event is sent even when the payload has no link; its first argument is then an empty
        // string.
        instance().invoke("notification", {notificationLink(payload)});
    }
    return rest;
}

void LaunchLinks::invoke(const std::string& reason, std::vector<std::string> arguments) {
    waiting_.push_back(std::make_unique<InvokeEvent>(reason, std::move(arguments)));
    if (listened_) deliver();
}

void LaunchLinks::listen(std::function<void(const InvokeEvent&)> listener, Owner& owner) {
    events_.addEventListener(
        InvokeEvent::INVOKE, [listener = std::move(listener)](Event& e) { listener(static_cast<InvokeEvent&>(e)); },
        owner);
    listened_ = true;
    deliver();
}

void LaunchLinks::deliver() {
    if (waiting_.empty()) return;
    EventLoop::current().post(
        [this] {
            // The queue is emptied before dispatching, so a listener that calls invoke() adds to a
            // fresh queue, told on a later turn, instead of changing the list being walked. If two
            // deliveries were posted, the second finds nothing to send.
            auto events = std::move(waiting_);
            waiting_.clear();
            for (auto& e : events) events_.dispatchEvent(*e);
        },
        owner_);
}

}  // namespace pf
