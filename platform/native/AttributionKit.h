#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/loop/EventDispatcher.h"
#include "platform/loop/Owner.h"

namespace pf {

/// A link that opened the app, as the attribution service resolves it.
class LinkResolvedEvent : public Event {
  public:
    static constexpr const char* RESOLVED = "linkResolved";
    LinkResolvedEvent(std::string deepLink, std::string passthrough, bool deferred)
        : Event(RESOLVED, false, true),
          deepLink(std::move(deepLink)),
          passthrough(std::move(passthrough)),
          deferred(deferred) {}
    std::string deepLink;
    std::string passthrough;
    bool deferred;
};

/// The attribution service stand-in: events, ad revenue, the device token
/// and the user id are kept in memory (and logged); referrer short links are
/// formed from the base link; links come from the command line or tests.
class AttributionKit {
  public:
    struct Revenue {
        std::string platform, currency, unitId, group, network;
        double amount = 0;
    };

    static AttributionKit& instance();
    static void reset();

    /// False when the key or the secret is missing.
    bool initialise(const std::string& appKey, const std::string& appSecret);
    bool initialised() const { return initialised_; }
    EventDispatcher& events() { return events_; }
    /// Delivers a link to the listeners on a later turn (or when the service starts).
    void deliverLink(const std::string& deepLink, const std::string& passthrough, bool deferred = false);

    bool sendEvent(const std::string& name, const std::map<std::string, std::string>& attributes);
    void reportAdRevenue(const Revenue& r) { revenues.push_back(r); }
    void setDeviceToken(const std::string& token) { deviceToken = token; }
    void setCustomUserId(const std::string& id) { customUserId = id; }
    void unsetCustomUserId() { customUserId.clear(); }
    void createReferrerShortLink(const std::string& baseLink, const std::string& referrerName,
                                 const std::string& referrerId,
                                 const std::map<std::string, std::string>& passthrough,
                                 std::function<void(bool success, const std::string& text)> handler);

    bool failEvents = false;
    std::vector<std::pair<std::string, std::map<std::string, std::string>>> sentEvents;
    std::vector<Revenue> revenues;
    std::string deviceToken;
    std::string customUserId;

  private:
    AttributionKit() = default;
    bool initialised_ = false;
    std::vector<std::unique_ptr<LinkResolvedEvent>> waiting_;
    EventDispatcher events_;
    Owner owner_;
};

}  // namespace pf
