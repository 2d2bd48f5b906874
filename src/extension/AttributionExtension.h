/*
 * Declares the interface through which matches, adverts and events are reported to an attribution
 * service and deep links are read or made. The operations are virtual with default bodies, so an
 * adapter overrides just what its service supports, while the static invitationJson() gives link
 * builders one common payload.
 */
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/value/Map.h"

namespace zt {

/// Attribution with deep links: the do-nothing base, which still builds a
/// long invitation link without the service.
class AttributionExtension {
  public:
    using Extras = std::map<std::string, std::string>;
    // Virtual so that an adapter can be destroyed through a pointer to this base.
    virtual ~AttributionExtension() = default;

    virtual void init();
    virtual void trackAd(const std::string&, const std::string&, double, const std::string&, const Extras&) {}
    virtual void setDeviceToken(const std::string& token);
    virtual void setCustomUserId(const std::string& userId);
    virtual void unsetCustomUserId();
    // Default arguments follow the static type of the call, so an override has to repeat the same
    // defaults, or calls through the base and through the derived type will pass different values.
    virtual void setRegisterStartMatch(const std::string& gameType, const std::string& roomType,
                                       bool training = false, const std::string& botDifficulty = {});
    virtual void setRegisterWinMatch(const std::string& gameType, const std::string& roomType,
                                     bool training = false, const std::string& botDifficulty = {});
    virtual void setRegisterLostMatch(const std::string& gameType, const std::string& roomType,
                                      bool training = false, const std::string& botDifficulty = {});
    virtual void setPlayedMatches(int count);
    virtual void setSendEvent(const std::string& name, const Extras& attributes);
    virtual void createDynamicLink(const std::string& gameType, int tableNumber, const std::string& position,
                                   const std::string& roomType, const std::string& userId,
                                   const std::string& userName,
                                   std::function<void(const std::string&)> callback);
    // This base never holds a link: callers get nullopt here and a null map from
    // getDeepLinkParams(), and must test both before use.
    virtual std::optional<std::string> getDeepLink() const { return std::nullopt; }
    virtual pf::MapPtr getDeepLinkParams() const { return nullptr; }
    virtual void clearDeepLink() {}

    /// The invitation parameters of a link, as JSON text; "t" is now.
    static std::string invitationJson(const std::string& gameType, int tableNumber,
                                      const std::string& position, const std::string& roomType,
                                      const std::string& userName);
};

}  // namespace zt
