/*
 * Stores the consent and age choices meant for each mediation adapter and traces each one at
 * detail level. The single instance is created on first use and dropped by reset(), after which
 * the next use starts with no choices recorded.
 */
#include "platform/native/MediationKit.h"

#include <memory>

#include "platform/loop/Trace.h"

namespace pf {

namespace {
std::unique_ptr<MediationKit>& mediationKitSlot() {
    static std::unique_ptr<MediationKit> k;
    return k;
}
const char* yesNo(bool b) {
    return b ? "yes" : "no";
}
}  // namespace

MediationKit& MediationKit::instance() {
    if (!mediationKitSlot()) mediationKitSlot() = std::make_unique<MediationKit>();
    return *mediationKitSlot();
}

void MediationKit::reset() {
    mediationKitSlot().reset();
}

void MediationKit::unitySetConsent(bool c) {
    // The field is an optional, so a stored false, meaning consent was refused, stays distinct
    // from never having been told.
    unityConsent = c;
    trace(std::string("[mediation] Unity Ads consent: ") + yesNo(c), TraceLevel::Detail);
}
void MediationKit::appLovinSetHasUserConsent(bool c) {
    appLovinConsent = c;
    trace(std::string("[mediation] AppLovin consent: ") + yesNo(c), TraceLevel::Detail);
}
void MediationKit::appLovinSetIsAgeRestrictedUser(bool r) {
    appLovinAgeRestricted = r;
    trace(std::string("[mediation] AppLovin age restricted: ") + yesNo(r), TraceLevel::Detail);
}
void MediationKit::vungleSetGdprStatus(bool c, const std::string& v) {
    vungleConsent = c;
    // Kept next to the consent flag so that both always come from the same call.
    vungleMessageVersion = v;
    trace(std::string("[mediation] Vungle GDPR consent: ") + yesNo(c) + " " + v, TraceLevel::Detail);
}

}  // namespace pf
