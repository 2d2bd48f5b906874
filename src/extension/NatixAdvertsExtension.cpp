// NatixAdvertsExtension: life time, the shared helpers, paid impressions, volume and the support queries.
#include "extension/NatixAdvertsExtension.h"

#include "connection/DIVUSharedController.h"
#include "extension/AnalyticsExtension.h"
#include "extension/AttributionExtension.h"
#include "extension/ExtensionManager.h"
#include "extension/NatixAdvertsExtensionInternal.h"
#include "game/GameFactory.h"
#include "platform/loop/Trace.h"
#include "platform/native/AdPresenter.h"
#include "platform/native/AdsKit.h"
#include "platform/native/NativeAd.h"
#include "utils/Logger.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ScreenServices.h"

namespace zt {

namespace detail::adverts {
pf::AdsKit& ads() {
    return pf::AdsKit::instance();
}
ScreenServices::Hooks& ui() {
    return ScreenServices::hooks();
}
// Only the output depends on the verbose setting; the caller has already built the text by then,
// so costly text is better not passed from busy code.
void vlog(const std::string& text) {
    if (ExtensionManager::isVerboseLog()) ExtensionManager::log(text);
}
const char* flag(bool b) {
    return b ? "true" : "false";
}
}  // namespace detail::adverts

using detail::adverts::ads;
using detail::adverts::flag;
using detail::adverts::ui;

// init() runs on a complete object already held by a shared_ptr. The defaulted constructor calls
// nothing itself, so code that makes the adapter directly has to start it.
std::shared_ptr<NatixAdvertsExtension> NatixAdvertsExtension::create() {
    auto a = std::make_shared<NatixAdvertsExtension>();
    a->init();
    return a;
}

NatixAdvertsExtension::NatixAdvertsExtension() = default;

// The banner views and the native advert are destroyed explicitly, since other holders of the
// shared pointers could otherwise keep them on screen.
NatixAdvertsExtension::~NatixAdvertsExtension() {
    if (adView_) adView_->destroy();
    if (adViewInGame_) adViewInGame_->destroy();
    if (nativeAd) nativeAd->destroy();
}

// REWARD_BONUS, or 100 when it is not configured, is looked up on each call because it is
// evaluated as an argument before ask() runs.
int NatixAdvertsExtension::rewardValue() const {
    return ScreenServices::ask(ui().rewardVideoValue, RemoteConfigFirebase::getInt("REWARD_BONUS", 100));
}

// Either sign is enough, so the in-game banner is also chosen while the table screen is active and
// no current game is set.
bool NatixAdvertsExtension::atTable() {
    return ScreenServices::ask(ui().activeScreenIsGameTable, false) || GameFactory::currentGame != nullptr;
}

// Reports one paid impression to both analytics and attribution. The value stays in micros,
// millionths of a currency unit: 1500000 with currency USD means 1.50 dollars, and neither
// receiver gets it divided.
void NatixAdvertsExtension::paidHandler(const pf::AdPaidEvent& e) {
    EventAnalytics ev(PAID_EVENT);
    ev.params.put("valuemicros", static_cast<double>(e.valueMicros));
    ev.params.put("currency", e.currencyCode);
    ev.params.put("precision", e.precision);
    ev.params.put("adunitid", e.unitId);
    ev.params.put("network", e.adapterClassName);
    // Holds e by reference, which is fine only because it is used before this handler returns. A
    // missing key gives nullopt, which keeps it distinct from a key with an empty value.
    auto extra = [&e](const char* k) -> std::optional<std::string> {
        auto it = e.responseExtras.find(k);
        return it == e.responseExtras.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
    // The group name is sent even when absent, as an empty string, while the two parameters after
    // it are added only when the response carries them.
    ev.params.put("mediation_group_name", extra("mediation_group_name").value_or(""));
    if (auto v = extra("mediation_ab_teste_name")) ev.params.put("mediation_ab_teste_name", *v);
    if (auto v = extra("mediation_ab_test_variant")) ev.params.put("mediation_ab_test_variant", *v);
    ExtensionManager::getAnalytics().trackCustomEventObject(ev);
    ExtensionManager::getAttributionExtension().trackAd(
        e.adapterClassName, e.currencyCode, static_cast<double>(e.valueMicros), e.unitId, e.responseExtras);
    DIVUSharedController::log("ad " + e.adapterClassName + " " + e.unitId);
}

void NatixAdvertsExtension::setAppMuted(bool muted) {
    try {
        // Muting lowers adverts to a tenth of the volume and does not silence them. A failure in
        // the kit is traced and goes no further.
        ads().setAppVolume(muted ? 0.1 : 1);
    } catch (const std::exception& e) {
        pf::trace(std::string("NatixAdvertsExtension.setAppMuted error: ") + e.what());
    }
}

void NatixAdvertsExtension::showAdInspector() {
    ads().openAdInspector();
}

bool NatixAdvertsExtension::isSupported() {
    try {
        // An exception from the kit counts as not supported, so callers need no handling of their
        // own.
        return ads().isSupported();
    } catch (const std::exception& e) {
        ExtensionManager::log(std::string("----> EXCEPTION: NatixAdvertsExtension.isSupported() ") +
                              e.what() + "\n" + Logger::stackTrace());
        return false;
    }
}
// This and the two queries below read the kit's options afresh, so a changed option shows at the
// next call.
bool NatixAdvertsExtension::isRewardedSupported() {
    bool s = ads().options.rewardedSupported;
    ExtensionManager::log(std::string("NatixAdvertsExtension.isRewardedSupported ") + flag(s));
    return s;
}
bool NatixAdvertsExtension::isRewardedInterstititalSupported() {
    bool s = ads().options.rewardedInterstitialSupported;
    ExtensionManager::log(std::string("NatixAdvertsExtension.isRewardedInterstititalSupported ") + flag(s));
    return s;
}
bool NatixAdvertsExtension::isInterstititalSupported() {
    bool s = ads().options.interstitialSupported;
    ExtensionManager::log(std::string("NatixAdvertsExtension.isInterstititalSupported ") + flag(s));
    return s;
}

}  // namespace zt
