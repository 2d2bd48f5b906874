// NatixAdvertsExtension: making the full-screen adverts; interstitials and rewarded interstitials.
#include "extension/NatixAdvertsExtension.h"

#include "extension/AnalyticsExtension.h"
#include "extension/ExtensionManager.h"
#include "extension/NatixAdvertsExtensionInternal.h"
#include "extension/WatchVideoButton.h"
#include "platform/loop/Trace.h"
#include "platform/native/AdsKit.h"
#include "platform/native/FullScreenAd.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ScreenServices.h"

namespace zt {

using detail::adverts::ads;
using detail::adverts::ui;
using detail::adverts::vlog;

// ---------------------------------------------------------------- full-screen adverts

void NatixAdvertsExtension::createAds() {
    // Each advert is created only while its pointer is still null, so a repeated call keeps the
    // existing objects and their listeners. The interstitial is created and wired here but not
    // loaded; its loads come from loadInterestitialToUseLaterImpl.
    if (isInterstititalSupported() && !interstitial) {
        interstitial = ads().createInterstitial(getAdinterstititalUnitId());
        wireInterstitial();
    }
    // The remote switch defaults to false, so this format stays off until the configuration turns
    // it on.
    if (RemoteConfigFirebase::isConfEnabled("SHOW_REWARDED_INTERSTITIAL_ENABLED_FINAL_SCREEN", false) &&
        isRewardedInterstititalSupported() && !rewardedInterstitial) {
        rewardedInterstitial = ads().createRewardedInterstitial(getRewardedAdinterstititalUnitId());
        wireRewardedInterstitial();
        // Wiring comes before the load so that the listeners are in place for the first LOADED or
        // ERROR.
        rewardedInterstitial->load(createAdRequest());
    }
    // The rewarded video is not loaded here either: initAfterConsent schedules its first load, and
    // rewardedCloseHandler asks for the next one after each showing.
    if (isRewardedSupported()) {
        if (rewardedVideoAd) {
            ExtensionManager::log("NatixAdvertsExtension.initAdvertsImpl(): reward already exists");
        } else {
            rewardedVideoAd = ads().createRewarded(getAdRewardedUnitId());
            wireRewardedVideo();
        }
    }
}

// Needs a non-null interstitial, because the pointer is dereferenced at once. Call it once per
// created object; a second call would register every handler again and count errors and payments
// twice.
void NatixAdvertsExtension::wireInterstitial() {
    auto& i = *interstitial;
    i.addEventListener(
        pf::AdEvents::LOADED, [this](pf::Event&) { interstititalLoadedHandler(); }, owner_);
    i.on<pf::AdErrorEvent>(
        pf::AdEvents::ERROR,
        [this](pf::AdErrorEvent& e) {
            vlog("interstititalErrorHandler(), errInfo: " + std::to_string(e.code) + " " + e.message);
            // An errored advert must not go on counting as visible, so the flag is dropped before
            // the error is reported to analytics.
            interstitialVisible = false;
            EventAnalytics ev("InterstitialAdEvent.ERROR");
            ev.params.put("errorCode", e.code);
            ExtensionManager::getAnalytics().trackEventObject(ev);
        },
        owner_);
    i.addEventListener(
        pf::AdEvents::SHOWN, [this](pf::Event&) { interestitialOpenedHandler(); }, owner_);
    // A failed show ends in the same handler as a dismissal, so whatever waits for the advert to
    // close continues in both cases.
    i.addEventListener(
        pf::AdEvents::FAILED_TO_SHOW, [this](pf::Event&) { interestitialClosedHandler(); }, owner_);
    i.addEventListener(
        pf::AdEvents::DISMISSED, [this](pf::Event&) { interestitialClosedHandler(); }, owner_);
    i.on<pf::AdPaidEvent>(
        pf::AdEvents::PAID, [this](pf::AdPaidEvent& e) { paidHandler(e); }, owner_);
}

void NatixAdvertsExtension::wireRewardedInterstitial() {
    auto& r = *rewardedInterstitial;
    // Both events are only logged, so one listener serves them and reads the name from the event
    // itself.
    for (const char* t : {pf::AdEvents::LOADED, pf::AdEvents::SHOWN})
        r.addEventListener(
            t,
            [](pf::Event& e) {
                vlog("RECIVEED AD: " + ScreenServices::ask(ui().activeScreen, std::string()) +
                     ", rec: " + e.type());
            },
            owner_);
    r.on<pf::AdErrorEvent>(
        pf::AdEvents::ERROR,
        [](pf::AdErrorEvent& e) {
            vlog("rewardedInterstititalErrorHandler(), errInfo: " + std::to_string(e.code));
        },
        owner_);
    // Shared by DISMISSED and FAILED_TO_SHOW. It requests the next advert first and then reports
    // the close, so the new load is already under way when the close handling runs.
    auto dismissed = [this](pf::Event&) {
        vlog("rewardedInterstititalDismissedHandler()");
        rewardedInterstitial->load(createAdRequest());
        onCloseInterestial();
    };
    r.addEventListener(pf::AdEvents::DISMISSED, dismissed, owner_);
    r.addEventListener(pf::AdEvents::FAILED_TO_SHOW, dismissed, owner_);
    r.addEventListener(
        pf::AdEvents::REWARD,
        [this](pf::Event&) {
            // The watch-video button is what hands out the reward here. With no button the reward
            // is only logged. The extra true argument sets this call apart from those in
            // rewardHandler, which pass the value alone.
            if (watchVideo)
                watchVideo->onVideoWatched(rewardValue(), true);
            else
                ExtensionManager::log(
                    "NatixAdvertsExtension rewarded interstitial reward without a video button");
            rewardedInterstitial->load(createAdRequest());
            onCloseInterestial();
        },
        owner_);
}

bool NatixAdvertsExtension::isInterstitialReadyImpl() {
    if (interstitial && interstitial->isLoaded()) {
        ExtensionManager::log("NatixAdvertsExtension: interstitial.isLoaded = true");
        return true;
    }
    return false;
}

// Asks the advert object itself instead of reading interstitialVisible, which the event handlers
// maintain. A missing interstitial counts as not on screen.
bool NatixAdvertsExtension::isInterstitialOnScreenImpl() {
    return interstitial && interstitial->onScreen();
}

// The unnamed bool is ignored. The call does nothing without an interstitial, or when one is
// loading or loaded, so it can be repeated freely without stacking requests.
void NatixAdvertsExtension::loadInterestitialToUseLaterImpl(bool) {
    double t = now();
    if (!interstitial) {
        ExtensionManager::log("NatixAdvertsExtension.loadInterestialToUseLaterImpl, interstitial = null");
        return;
    }
    if (interstitial->isLoading() || interstitial->isLoaded()) return;
    std::string unit = getAdinterstititalUnitId();
    // The unit id is looked up again for each load, so a changed id takes effect with the next
    // request, without creating a new object.
    if (interstitial->unitId() != unit) interstitial->setUnitId(unit);
    interstitial->load(createAdRequest());
    // Measures the time spent issuing the request, not the time until the advert arrives. The cast
    // cuts the fraction: 12.9 is logged as 12ms.
    ExtensionManager::log("NatixAdvertsExtension.loadInterestialToUseLaterImpl took " +
                          std::to_string(static_cast<long long>(now() - t)) + "ms");
}

void NatixAdvertsExtension::showAdInterestitialImpl() {
    double t = now();
    ExtensionManager::log("NatixAdvertsExtension.showAdInterestialImpl()", true);
    // An interstitial must not cover a rewarded video. The flag alone is not enough to skip: once
    // REWARD_VISIBLE_SKIP_MS has passed since the last show, a flag that was never cleared stops
    // blocking interstitials.
    if (rewardedVideoVisible && now() - lastRewardShowTime < REWARD_VISIBLE_SKIP_MS) {
        pf::trace("NatixAdvertsExtension.showAdInterestialImpl skip due reward visible");
        // The close is reported although nothing was shown, so the flow that waits for the
        // interstitial to end can go on.
        onCloseInterestial();
        return;
    }
    try {
        if (!interstitial) {
            ExtensionManager::log("---> showAdInterestialImpl() interstitial == null");
        } else if (interstitial->isLoaded()) {
            ExtensionManager::log("NatixAdvertsExtension.showAdInterestialImpl() interstitial.show", true);
            interstitial->show();
        } else if (!interstitial->isLoading()) {
            // Nothing is loaded or loading, so this call only prepares an advert for a later one.
            // While a load is in progress the call does nothing, and the advert is not shown when
            // that load completes.
            loadInterstititalToUseLater();
        }
    } catch (const std::exception& e) {
        ExtensionManager::log(std::string("NatixAdvertsExtension.showAdInterestialImpl error: ") + e.what());
    }
    ExtensionManager::log("NatixAdvertsExtension.showAdInterestialImpl took " +
                          std::to_string(static_cast<long long>(now() - t)) + "ms");
}

void NatixAdvertsExtension::recreateInterstitial() {
    if (interstitial) {
        // An existing object just gets the current unit id. It is not wired again, as its
        // listeners are already registered.
        interstitial->setUnitId(getAdinterstititalUnitId());
    } else if (isInterstititalSupported()) {
        interstitial = ads().createInterstitial(getAdinterstititalUnitId());
        wireInterstitial();
    }
    // The reload is delayed, and it is tied to owner_ like the listeners are, because the lambda
    // uses this.
    pf::EventLoop::current().schedule(
        1000, [this] { loadInterstititalToUseLater(); }, owner_);
}

bool NatixAdvertsExtension::isRewardedInterstitialReadyImpl() {
    return rewardedInterstitial && rewardedInterstitial->isLoaded();
}

void NatixAdvertsExtension::showRewardedInterestitialImpl() {
    ExtensionManager::log("NatixAdvertsExtension.showRewardInterestitialImpl()");
    // Same guard as in showAdInterestialImpl: a recent, still visible rewarded video wins, and the
    // close is reported at once.
    if (rewardedVideoVisible && now() - lastRewardShowTime < REWARD_VISIBLE_SKIP_MS) {
        onCloseInterestial();
        return;
    }
    if (!rewardedInterstitial) {
        ExtensionManager::log("---> showRewardInterestitialImpl() interstitial == null");
        return;
    }
    if (rewardedInterstitial->isLoaded()) {
        ExtensionManager::log("NatixAdvertsExtension - rewardedInterstitial", true);
        rewardedInterstitial->show();
    } else {
        // Not loaded yet: request one for a later call. Nothing is shown this time.
        rewardedInterstitial->load(createAdRequest());
    }
}

}  // namespace zt
