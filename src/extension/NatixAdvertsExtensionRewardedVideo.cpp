// NatixAdvertsExtension: the rewarded video, its listeners and the reward dispatch.
#include "extension/NatixAdvertsExtension.h"

#include "connection/DIVUSharedController.h"
#include "extension/AnalyticsExtension.h"
#include "extension/ExtensionManager.h"
#include "extension/NatixAdvertsExtensionInternal.h"
#include "extension/RewardDailyLimit.h"
#include "extension/WatchVideoButton.h"
#include "game/DIVUUser.h"
#include "platform/loop/Trace.h"
#include "platform/native/FullScreenAd.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ScreenServices.h"

namespace zt {

using detail::adverts::flag;
using detail::adverts::ui;
using detail::adverts::vlog;

// ---------------------------------------------------------------- rewarded video

void NatixAdvertsExtension::wireRewardedVideo() {
    // Needs a non-null rewardedVideoAd; createAds calls this straight after creating it. In a
    // rewarded showing, rewardHandler records what was earned and rewardedCloseHandler acts on it
    // afterwards.
    auto& r = *rewardedVideoAd;
    r.addEventListener(
        pf::AdEvents::LOADED, [this](pf::Event&) { rewardedLoadedHandler(); }, owner_);
    r.on<pf::AdErrorEvent>(
        pf::AdEvents::ERROR, [this](pf::AdErrorEvent& e) { rewardedErrorHandler(e.code); }, owner_);
    r.addEventListener(
        pf::AdEvents::REWARD, [this](pf::Event&) { rewardHandler(); }, owner_);
    r.addEventListener(
        pf::AdEvents::SHOWN, [this](pf::Event&) { rewardedOpenedHandler(); }, owner_);
    r.addEventListener(
        pf::AdEvents::DISMISSED, [this](pf::Event&) { rewardedCloseHandler(); }, owner_);
    // A show that fails gets the same clean-up as a closed video: the visible flag is cleared, the
    // callback dropped and the next video requested.
    r.addEventListener(
        pf::AdEvents::FAILED_TO_SHOW, [this](pf::Event&) { rewardedCloseHandler(); }, owner_);
    r.on<pf::AdPaidEvent>(
        pf::AdEvents::PAID, [this](pf::AdPaidEvent& e) { paidHandler(e); }, owner_);
}

// The second argument is unused and androidId is only logged. Exceptions are logged with a stack
// trace and do not reach the caller.
void NatixAdvertsExtension::loadRewardedVideoImpl(const std::string& androidId, const std::string&) {
    try {
        ExtensionManager::log("NatixAdvertsExtension.loadRewardedVideoImpl() " + androidId);
        if (rewardedVideoAd) {
            if (!rewardedVideoAd->isLoaded()) rewardedVideoAd->load(createAdRequest());
        } else {
            ExtensionManager::log("NatixAdvertsExtension.loadRewardedVideoImpl(), rewardedVideoAd == null");
            lastRewardVideoLoadRequest = 0;
        }
        // The limit answer arrives through a callback, and rewardedLimited keeps its previous
        // value until then. Without a shared controller the check is skipped and the flag stays as
        // it is.
        if (DIVUSharedController::getInstance())
            RewardDailyLimit::check(rewardValue(), [this](bool atLimit) { rewardedLimited = atLimit; });
    } catch (const std::exception& e) {
        ExtensionManager::log(std::string("NatixAdvertsExtension.loadRewardedVideoImpl error: ") + e.what() +
                              "\n" + Logger::stackTrace());
    }
}

void NatixAdvertsExtension::rewardedLoadedHandler() {
    ExtensionManager::log("NatixAdvertsExtension.rewardedLoadedHandler()");
    rewardedVideoReady = true;
    // The video is marked ready even at the daily limit, but the button is not told, so it does
    // not offer a video that isRewardedVideoReady would refuse.
    if (rewardedLimited) {
        pf::trace("rewardedLimited");
        return;
    }
    // Without a floating button the screens that offer a video ask isRewardedVideoReady themselves.
    if (watchVideo) watchVideo->onAdPlayable();
}

// The answer comes from the advert object; the rewardedVideoReady flag is only logged. The daily
// limit and a play pass both refuse first, even when a video is loaded.
bool NatixAdvertsExtension::isRewardedVideoReady() {
    ExtensionManager::log(std::string("NatixAdvertsExtension.isRewardedVideoReady, rewardedVideoReady: ") +
                          flag(rewardedVideoReady));
    if (rewardedLimited) return false;
    auto u = DIVUUser::getInstance();
    if (DIVUUser::isLogged() && u && u->playPass) {
        ExtensionManager::log("NatixAdvertsExtension.isRewardedVideoReady, user has play pass");
        return false;
    }
    // The register is a second source for the play pass, which also covers the time when no user
    // is logged in.
    if (Register::getInstance().getBoolean("play_pass")) {
        ExtensionManager::log("NatixAdvertsExtension.isRewardedVideoReady, user has play pass (register)");
        return false;
    }
    return rewardedVideoAd && rewardedVideoAd->isLoaded();
}

// Shows a loaded video and keeps callback for rewardHandler. If nothing can be shown the callback
// is dropped without being called, so callers must not rely on it as a completion signal.
void NatixAdvertsExtension::showRewardedVideo(const std::string& buttonLocation,
                                              std::function<void()> callback) {
    ExtensionManager::log("NatixAdvertsExtension.showRewardedVideo() " + buttonLocation);
    try {
        if (!isRewardedSupported()) {
            ExtensionManager::log("AdvertsExtension.showRewardedVideo(), rewardedVideo not supported");
            return;
        }
        // Only the exact text "false" disables the video. A missing setting falls back to "true",
        // and a value such as "0" still lets it show.
        if (RemoteConfigFirebase::getString("SHOW_REWARDED_VIDEO", "true") == "false") {
            vlog("skip show Rewarded video due SHOW_REWARDED_VIDEO disabled");
            return;
        }
        // Tracked before the loaded check, so the event counts requests from a location, including
        // those that end without a video. An empty location is not tracked.
        if (!buttonLocation.empty()) {
            EventAnalytics e("rewarded_ad");
            e.params.put("location", buttonLocation);
            ExtensionManager::getAnalytics().trackEventObject(e);
        }
        if (rewardedVideoAd && rewardedVideoAd->isLoaded()) {
            double t = now();
            bool shown = rewardedVideoAd->show();
            // Stored only when the show succeeded, so a refused show cannot leave a callback
            // behind for a later video's reward.
            if (shown && callback) rewardedVideoCallback = std::move(callback);
            rewardedVideoReady = false;
            rewardedVideoVisible = shown;
            // Read together with rewardedVideoVisible by the interstitial methods, which hold back
            // for REWARD_VISIBLE_SKIP_MS from this moment.
            lastRewardShowTime = now();
            ExtensionManager::log(std::string("NatixAdvertsExtension.showRewardedVideo(), shown: ") +
                                      flag(shown) +
                                      " took: " + std::to_string(static_cast<long long>(now() - t)) + "ms",
                                  true);
        } else {
            std::string line = "NatixAdvertsExtension.showRewardedVideo(), rewardedVideoAd == null: ";
            line += rewardedVideoAd ? "false" : "true";
            if (rewardedVideoAd)
                line += std::string(", rewardedVideoAd.isLoaded(): ") + flag(rewardedVideoAd->isLoaded());
            ExtensionManager::log(line);
        }
    } catch (const std::exception& e) {
        ExtensionManager::log(std::string("NatixAdvertsExtension.showRewardedVideo error: ") + e.what());
    }
}

void NatixAdvertsExtension::rewardedOpenedHandler() {
    try {
        ExtensionManager::log("NatixAdvertsExtension.rewardedOpenedHandler " +
                              ScreenServices::ask(ui().activeScreen, std::string()));
        // The loading indicator is removed only now that the video is really open, and the button
        // is hidden beneath it.
        ScreenServices::run(ui().removeSimpleLoading);
        if (watchVideo) watchVideo->setVisible(false);
    } catch (const std::exception& e) {
        ExtensionManager::log(std::string("NatixAdvertsExtension.rewardedOpenedHandler error: ") + e.what());
    }
}

// Sends the reward to exactly one purpose; the order of the tests is the priority. Some branches
// pay out at once, while the photo, saved game and subscription branches only set a flag that
// rewardedCloseHandler acts on when the video is gone.
void NatixAdvertsExtension::rewardHandler() {
    const int value = rewardValue();
    auto& reg = Register::getInstance();
    reg.setValue("lastVideoReward", value);
    reg.save();
    // All three flags are cleared first, so a flag left from an earlier video cannot trigger its
    // action again after this one closes.
    choosePhotoVideoWatched = false;
    loadGameRewardWatched = false;
    subscriptionWatched = false;
    if (rewardedVideoCallback) {
        // The member is emptied before the call. If the callback starts another video and stores a
        // new callback, that one is not overwritten on return.
        auto cb = std::move(rewardedVideoCallback);
        rewardedVideoCallback = nullptr;
        cb();
        return;
    }
    auto w = watchVideo;
    if (w && w->isChoosePhotoVideo) {
        choosePhotoVideoWatched = true;
        w->isChoosePhotoVideo = false;
    } else if (loadGameVideoAsked || (w && w->isLoadGameReward)) {
        // The service keeps this purpose itself: the saved match needs no button on screen.
        loadGameRewardWatched = true;
    } else if (!w) {
        // From here on the branches need the button, so this test has to stay ahead of them.
        ExtensionManager::log("NatixAdvertsExtension.rewardHandler without a video button");
    } else if (w->isSubscriptionReward) {
        // The request flag on the button is used up here, so the next video does not count as a
        // subscription video again.
        subscriptionWatched = true;
        w->isSubscriptionReward = false;
    } else if (w->rankeadaProPlayGame > 0) {
        // The stake game waits for the answer to AD_VIEWED: playGameAfterVideo runs from that
        // call's callback, not directly. Without a controller nothing is sent and no game is
        // entered.
        if (auto* c = DIVUSharedController::getInstance())
            c->propagateMethodCallback(
                AD_VIEWED, [this](const pf::Value&) { playGameAfterVideo(); }, pf::List{value});
    } else if (WatchVideoButton::forceNextRewardValue > 0) {
        // A forced amount replaces the normal reward for one video. With forceNextRewardValue at
        // 50 the button receives 50 whatever rewardValue() says, and the zero afterwards returns
        // later videos to the normal value.
        double forced = WatchVideoButton::forceNextRewardValue;
        w->onVideoWatched(forced);
        WatchVideoButton::forceNextRewardValue = 0;
    } else {
        w->onVideoWatched(value);
    }
}

void NatixAdvertsExtension::playGameAfterVideo() {
    ScreenServices::run(ui().coinsForceUpdate);
    ScreenServices::run(ui().updateCoins);
    auto w = watchVideo;
    // Checked again because this runs later, from a callback: the button may be gone or the level
    // already used up by then.
    if (!w || w->rankeadaProPlayGame <= 0) {
        ExtensionManager::log("NatixAdvertsExtension.playGameAfterVideo(), no stake level left to enter");
        return;
    }
    // The level number becomes part of the name, so 3 gives "RANKEADAPRO_3".
    const std::string level = "RANKEADAPRO_" + std::to_string(w->rankeadaProPlayGame);
    // Entered only from the stake list; elsewhere the level stays asked for.
    if (ScreenServices::ask(ui().enterRankeadaProLevel, false, level))
        w->rankeadaProPlayGame = 0;
    else
        ExtensionManager::log("NatixAdvertsExtension.playGameAfterVideo(), not on the stake list: " + level +
                              " not entered");
}

// Runs after a dismissal and after a failed show, with or without a reward. It requests the next
// video, clears the per-video state and then carries out the purpose that rewardHandler flagged,
// if there is one.
void NatixAdvertsExtension::rewardedCloseHandler() {
    rewardedVideoVisible = false;
    loadRewardedVideo();
    if (watchVideo) watchVideo->isTreinoPremiado = false;
    // A forced amount applies to this video only, even if the user closed it without earning the
    // reward.
    WatchVideoButton::forceNextRewardValue = 0;
    if (ScreenServices::ask(ui().dailyMissionOpen, false)) ScreenServices::run(ui().resetMissionScreen);
    // A callback still present here belongs to a video that gave no reward. It is dropped so that
    // the next video cannot call it.
    rewardedVideoCallback = nullptr;
    if (choosePhotoVideoWatched) {
        // On a device reported as bad, opening the picture source is put off for a moment.
        // choosePhotoVideoWatched therefore stays set here and is cleared in loadImage.
        if (ScreenServices::ask(ui().badDevice, false))
            pf::EventLoop::current().schedule(
                1000, [this] { loadImage(); }, owner_);
        else
            loadImage();
    } else if (loadGameRewardWatched) {
        loadGameRewardWatched = false;
        if (!ScreenServices::ask(ui().playWithBotsLoad, false))
            ExtensionManager::log(
                "NatixAdvertsExtension.rewardedCloseHandler(), no room choice to load the saved game");
    } else if (subscriptionWatched) {
        ScreenServices::run(ui().subscribeRewarded);
        subscriptionWatched = false;
    }
}

// Opens the source the video was watched for: "camera" leads to the camera, and any other answer,
// including the empty default, to the browser. The watched state is cleared afterwards, so one
// video unlocks one choice.
void NatixAdvertsExtension::loadImage() {
    if (ScreenServices::ask(ui().videoToUnlockType, std::string()) == "camera")
        ScreenServices::run(ui().chooseCamera);
    else
        ScreenServices::run(ui().chooseBrowser);
    ScreenServices::run(ui().clearWatchedPhotoVideo);
    choosePhotoVideoWatched = false;
}

void NatixAdvertsExtension::rewardedErrorHandler(int code) {
    ExtensionManager::log("----> EXCEPTION: NatixAdvertsExtension.rewardedErrorHandler(), Error: " +
                          std::to_string(code));
    EventAnalytics e("RewardedVideoAdEvent_ERROR");
    e.params.put("errorCode", code);
    ExtensionManager::getAnalytics().trackEventObject(e);
    // After an error no reward is expected, so the pending callback is released.
    rewardedVideoCallback = nullptr;
}

// These three methods add listeners next to the service's own handlers. Without a rewarded video
// object the call is silently ignored and is not remembered for later, so createAds must have run
// first. Repeated calls add further listeners.
void NatixAdvertsExtension::addVideoStartedListener(std::function<void()> l) {
    if (!rewardedVideoAd) return;
    rewardedVideoAd->addEventListener(
        pf::AdEvents::SHOWN, [l](pf::Event&) { l(); }, owner_);
}
void NatixAdvertsExtension::addVideoRewardedListener(std::function<void()> l) {
    if (!rewardedVideoAd) return;
    rewardedVideoAd->addEventListener(
        pf::AdEvents::REWARD, [l](pf::Event&) { l(); }, owner_);
}
void NatixAdvertsExtension::addVideoClosedListener(std::function<void()> l) {
    if (!rewardedVideoAd) return;
    rewardedVideoVisible = false;
    // Listens to DISMISSED alone, so l is not called when the video fails to show.
    rewardedVideoAd->addEventListener(
        pf::AdEvents::DISMISSED, [l](pf::Event&) { l(); }, owner_);
}

}  // namespace zt
