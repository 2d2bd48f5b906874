#pragma once

#include <optional>
#include <string>

#include "extension/AttributionExtension.h"
#include "platform/loop/Owner.h"

namespace pf {
class LinkResolvedEvent;
}

namespace zt {

/// Attribution through the platform's attribution service: match events,
/// ad revenue, the push token, the user id, invitation links, and the links
/// that opened the app.
class NatixAttrix : public AttributionExtension {
  public:
    /// The service's application key and secret: settings ("attribution.json"
    /// in the native settings folder, or ZT_ATTRIBUTION_APP_KEY and
    /// ZT_ATTRIBUTION_APP_SECRET), never built in and never logged.
    struct Credentials {
        std::string appKey;
        std::string appSecret;
    };
    static Credentials credentials();

    NatixAttrix();
    ~NatixAttrix() override;

    void init() override;
    void trackAd(const std::string& adPlatform, const std::string& currency, double valueMicros,
                 const std::string& adUnitId, const Extras& extras) override;
    void setDeviceToken(const std::string& token) override;
    void setCustomUserId(const std::string& userId) override;
    void unsetCustomUserId() override;
    void setRegisterStartMatch(const std::string& gameType, const std::string& roomType,
                               bool training = false, const std::string& botDifficulty = {}) override;
    void setRegisterWinMatch(const std::string& gameType, const std::string& roomType, bool training = false,
                             const std::string& botDifficulty = {}) override;
    void setRegisterLostMatch(const std::string& gameType, const std::string& roomType, bool training = false,
                              const std::string& botDifficulty = {}) override;
    void setPlayedMatches(int count) override;
    void setSendEvent(const std::string& name, const Extras& attributes) override;
    void createDynamicLink(const std::string& gameType, int tableNumber, const std::string& position,
                           const std::string& roomType, const std::string& userId,
                           const std::string& userName,
                           std::function<void(const std::string&)> callback) override;
    std::optional<std::string> getDeepLink() const override { return pendingDeepLink; }
    pf::MapPtr getDeepLinkParams() const override { return pendingDeepLinkParams; }
    void clearDeepLink() override;

    /// A link the service resolved: passthrough "_p" parameters, invitations, game families.
    void linkResolvedHandler(pf::LinkResolvedEvent& e);

    std::optional<std::string> pendingDeepLink;
    pf::MapPtr pendingDeepLinkParams;
    std::optional<std::string> processedDeepLink;
    pf::MapPtr processedLinkParams;

  private:
    void matchEvent(const std::string& name, const std::string& gameType, const std::string& roomType,
                    bool training, const std::string& botDifficulty);
    pf::Owner owner_;
};

}  // namespace zt
