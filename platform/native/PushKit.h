#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/loop/EventDispatcher.h"
#include "platform/loop/Owner.h"

namespace pf {

/// A push service event with its data (token, payload, error text).
class PushEvent : public Event {
  public:
    PushEvent(std::string type, std::string data = {}, std::string appState = {}, bool startup = false)
        : Event(std::move(type)),
          data(std::move(data)),
          applicationState(std::move(appState)),
          startup(startup) {}
    std::string data;
    std::string applicationState;
    bool startup;
};

/// The push service stand-in. Authorisation, registration and the token are
/// scripted in "push.json" ("authorisation": "authorised" | "denied" |
/// "notDetermined" | "shouldExplain", "grant": true, "token",
/// "registerFails"); notifications come from the command line or tests.
class PushKit {
  public:
    enum class Service { FCM, ONESIGNAL };
    enum class Authorisation { AUTHORISED, SHOULD_EXPLAIN, NOT_DETERMINED, DENIED };
    struct Channel {
        std::string id, name;
        bool high = false;
    };
    struct Description {
        Service service = Service::FCM;
        std::string oneSignalAppId;
        bool showInForeground = true;
        bool sandbox = false;
        std::vector<Channel> channels;
    };

    static constexpr const char* AUTHORISATION_CHANGED = "authorisationChanged";
    static constexpr const char* REGISTER_STARTED = "registerStarted";
    static constexpr const char* REGISTER_SUCCESS = "registerSuccess";
    static constexpr const char* REGISTER_CHANGED = "registerChanged";
    static constexpr const char* REGISTER_FAILED = "registerFailed";
    static constexpr const char* ERROR = "pushError";
    static constexpr const char* NOTIFICATION_RECEIVED = "notificationReceived";
    static constexpr const char* NOTIFICATION_SELECTED = "notificationSelected";
    static constexpr const char* ACTION = "notificationAction";
    static constexpr const char* GROUP_SELECTED = "notificationGroupSelected";
    static constexpr const char* INAPP_SELECTED = "inAppMessageSelected";

    static PushKit& instance();
    static void reset();

    bool isSupported() const { return supported; }
    bool isServiceSupported(Service s) const { return s == Service::FCM ? fcmSupported : oneSignalSupported; }
    bool setup(const Description& d);
    bool hasAuthorisation() const { return authorisation == Authorisation::AUTHORISED; }
    /// Asks the system; while not determined the scripted answer is given on a later turn.
    void requestAuthorisation();
    void registerDevice();
    bool canSendTags() const { return tagsSupported; }
    void setTags(const std::map<std::string, std::string>& tags);
    bool canUseTopics() const { return topicsSupported; }
    void subscribeToTopic(const std::string& t) { topics.insert(t); }
    void unsubscribeFromTopic(const std::string& t) { topics.erase(t); }
    bool isInAppMessagingSupported() const { return inAppSupported; }
    void enableInAppMessaging() { inAppEnabled = true; }
    bool canOpenDeviceNotificationSettings() const { return true; }
    EventDispatcher& events() { return events_; }

    /// A notification the user selects (the payload JSON text).
    void deliverNotification(const std::string& payload, bool startedApp = false);
    /// The notification that started the app: delivered once the app listens for notifications.
    void setLaunchNotification(const std::string& payload) { launchPayload_ = payload; }
    /// Called when the wrapper starts listening; hands over the launch notification.
    void listening();

    bool supported = true, fcmSupported = true, oneSignalSupported = true;
    bool setupFails = false, registerFails = false;
    bool tagsSupported = true, topicsSupported = true, inAppSupported = false, inAppEnabled = false;
    Authorisation authorisation = Authorisation::NOT_DETERMINED;
    bool grant = true;
    std::string token = "desktop-push-token";
    std::optional<Description> description;
    std::map<std::string, std::string> tags;
    std::set<std::string> topics;
    int authorisationRequests = 0;
    int registrations = 0;

  private:
    PushKit();
    std::string launchPayload_;
    EventDispatcher events_;
    Owner owner_;
};

}  // namespace pf
