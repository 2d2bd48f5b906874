#pragma once

#include <optional>
#include <string>

namespace pf {

/// The mediation adapters of the advertising stand-in (Unity Ads, AppLovin,
/// Vungle): they keep what they were told, for tests and the console.
class MediationKit {
  public:
    static MediationKit& instance();
    static void reset();

    bool unitySupported = true;
    bool appLovinSupported = true;

    void unitySetConsent(bool consent);
    void appLovinSetHasUserConsent(bool consent);
    void appLovinSetIsAgeRestrictedUser(bool restricted);
    void vungleSetGdprStatus(bool consent, const std::string& messageVersion);

    std::optional<bool> unityConsent;
    std::optional<bool> appLovinConsent;
    std::optional<bool> appLovinAgeRestricted;
    std::optional<bool> vungleConsent;
    std::string vungleMessageVersion;
};

}  // namespace pf
