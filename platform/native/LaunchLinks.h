#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/loop/EventDispatcher.h"
#include "platform/loop/Owner.h"

namespace pf {

/// The app was started or brought back by a link or an opened notification, as the runtime tells it:
/// the reason ("openUrl", "notification") and the arguments (the link first).
class InvokeEvent : public Event {
  public:
    static constexpr const char* INVOKE = "invoke";
    InvokeEvent(std::string reason, std::vector<std::string> arguments)
        : Event(INVOKE), reason(std::move(reason)), arguments(std::move(arguments)) {}
    std::string reason;
    std::vector<std::string> arguments;
};

/// Links given on the command line, as a phone hands them to a starting app:
///   --open-url URL                          a link that opened the app
///   --deep-link URL [--link-params JSON]   a link the attribution service resolved (it opened the app too)
///   --push-payload JSON                     the notification that opened the app
/// Unknown arguments are left to the caller.
///
/// The launch events are kept until the app listens for them, as the runtime keeps the first one
/// for its first listener, and then told on a later turn.
class LaunchLinks {
  public:
    /// Hands the links to the attribution and push stand-ins and keeps the launch events;
    /// returns the arguments it did not take.
    static std::vector<std::string> take(const std::vector<std::string>& args);

    static LaunchLinks& instance();
    static void reset();

    /// A launch (or a return to the front) by a link or a notification.
    void invoke(const std::string& reason, std::vector<std::string> arguments);
    /// Listens for the launch events for as long as owner lives; the ones that came before are told
    /// to it on a later turn.
    void listen(std::function<void(const InvokeEvent&)> listener, Owner& owner);

  private:
    LaunchLinks() = default;
    void deliver();

    std::vector<std::unique_ptr<InvokeEvent>> waiting_;
    bool listened_ = false;
    EventDispatcher events_;
    Owner owner_;
};

}  // namespace pf
