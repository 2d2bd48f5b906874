/*
 * Decides when an advert may show and keeps the state around it, while the Impl methods do the
 * platform's part. showAd asks canShowAd, stamps the time and calls showAdImpl;
 * bannerLoadedHandler then checks the rules again, lays out the close button and the gray line and
 * shows the banner, and destroyAd takes it all down. Full-screen adverts go through
 * showFullScreenAd, and interestitialClosedHandler later runs the registered callback and tries a
 * banner again. The close button, the watch button and two time stamps are static, so they outlive
 * a single wrapper until resetClassState.
 */
#include "extension/AdvertsExtension.h"

#include <utility>

#include "connection/DIVUSharedController.h"
#include "extension/ExtensionManager.h"
#include "extension/WatchVideoButton.h"
#include "game/DIVUUser.h"
#include "game/GameFactory.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Trace.h"
#include "sound/SoundMananger.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"
#include "utils/ScreenServices.h"
#include "utils/WebViewer.h"

namespace zt {

std::shared_ptr<RemoveBannerButton> AdvertsExtension::closeButton;
// A negative value means that no wrapper has set the time yet. The first constructor writes now(),
// so the wait in canShowAd starts there; a later wrapper keeps the time it finds.
double AdvertsExtension::lastTimeAdShown = -1;
// 0 means that no load has been asked for, which lets the first loadRewardedVideo through.
double AdvertsExtension::lastRewardVideoLoadRequest = 0;
int AdvertsExtension::MAX_HEIGHT_BANNER = 250;
std::shared_ptr<WatchVideoButton> AdvertsExtension::watchVideo;

namespace {
ScreenServices::Hooks& advertsUi() {
    return ScreenServices::hooks();
}
bool advertsLandscape() {
    return ScreenServices::ask(advertsUi().isLandscape, true);
}
std::string activeScreen() {
    return ScreenServices::ask(advertsUi().activeScreen, std::string());
}
bool activeIsTable() {
    return ScreenServices::ask(advertsUi().activeScreenIsGameTable, false);
}
bool tableIsCurrent() {
    return GameFactory::currentGame != nullptr;
}
/// Re-lays the active screen's bottom bar; false when it has none.
bool ajustBottomBar(bool adMob) {
    return ScreenServices::ask(advertsUi().ajustBottomBar, false, adMob);
}
std::string conf(const std::string& key) {
    return ResourceBundle::getConf(key);
}
std::string brand() {
    std::string b = conf("brand");
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char may hold.
    for (auto& c : b) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return b;
}
bool emptyUnit(const std::string& v) {
    // NO_HAVS marks a missing setting, so testing an id with empty() alone would take that marker
    // for a real unit.
    return v.empty() || v == ResourceBundle::NO_HAVS;
}
std::string withBrandFallback(const std::string& suffix) {
    // The app's own unit goes before the brand's. With app \"abc\", brand \"XYZ\" and suffix
    // \"_android\" the keys tried are \"admob_abc_android\" and \"admob_xyz_android\". The second
    // value is returned as found, so the result can still count as empty.
    std::string v = conf("admob_" + ExtensionManager::getAppName() + suffix);
    return emptyUnit(v) ? conf("admob_" + brand() + suffix) : v;
}
std::string stackText() {
    return Logger::stackTrace();
}
// The advertising network's published test units.
constexpr const char* TEST_BANNER = "ca-app-pub-3940256099942544/6300978111";
constexpr const char* TEST_NATIVE = "ca-app-pub-3940256099942544/2247696110";
constexpr const char* TEST_INTERSTITIAL = "ca-app-pub-3940256099942544/1033173712";
constexpr const char* TEST_REWARDED_INTERSTITIAL = "ca-app-pub-3940256099942544/5354046379";
constexpr const char* TEST_REWARDED = "ca-app-pub-3940256099942544/5224354917";
}  // namespace

double AdvertsExtension::now() {
    // Milliseconds, as the factor 1000.0 in init and frequencyCapRefuses shows. Without an event
    // loop the time is 0, so stamps taken then are 0 as well.
    auto* l = pf::EventLoop::currentOrNull();
    return l ? static_cast<double>(l->now()) : 0;
}

AdvertsExtension::AdvertsExtension() {
    if (lastTimeAdShown < 0) lastTimeAdShown = now();
    const std::string app = ExtensionManager::getAppName();
    admobAndroid = withBrandFallback("_android");
    std::string first = conf("admob_" + app + "_android");
    // The in-game banner falls back to the app's general unit, not to the brand's. If both are
    // missing it becomes an empty text, never the NO_HAVS marker.
    admobInGameAndroid = ResourceBundle::getConf("admob_" + app + "_android_banner_game");
    if (emptyUnit(admobInGameAndroid)) admobInGameAndroid = emptyUnit(first) ? std::string() : first;
    admobAndroidinterstitital = withBrandFallback("_android_interestial");
    admobAndroidRewardedInterstitital = conf("admob_" + app + "_android_rewarded_interestial");
    admobAndroidRewards = withBrandFallback("_android_rewarded_video");
}

AdvertsExtension::~AdvertsExtension() = default;

void AdvertsExtension::init() {
    int c = RemoteConfigFirebase::getInt("INTERSTITIAL_FREQUENCY_CAP_AFTER_APP_OPEN", 0);
    // The stamp is put in the future to hold back the first interstitial. With 30 here and a
    // normal cap of 60, frequencyCapRefuses says no for 30 seconds until the stamp and for 60 more
    // after it, 90 in all.
    if (c > 0) lastInsterstitialShow = now() + c * 1000.0;
    double t = now();
    initAdvertsImpl();
    ExtensionManager::log("Time to load initAdvertsImpl(): " +
                          std::to_string(static_cast<long long>(now() - t)));
}

void AdvertsExtension::resetClassState() {
    closeButton.reset();
    lastTimeAdShown = -1;
    lastRewardVideoLoadRequest = 0;
    MAX_HEIGHT_BANNER = 250;
    watchVideo.reset();
}

// ---------------------------------------------------------------- unit ids

std::string AdvertsExtension::getAdBannerUnitId(bool inGame) {
    // inGame matters only while isOnline() is true; otherwise both places get the same test unit.
    std::string id =
        ExtensionManager::isOnline() ? (inGame ? admobInGameAndroid : admobAndroid) : TEST_BANNER;
    ExtensionManager::log("AdvertsExtension.getAdBannerUnitId " + id);
    return id;
}
std::string AdvertsExtension::getNativeAdBannerUnitId(bool inGame) {
    // Unlike the plain banner, the native one has no fallback, so the result may be the NO_HAVS
    // marker; isNativeAdSupported tests for that.
    std::string id = ExtensionManager::isOnline() ? conf("admob_" + ExtensionManager::getAppName() +
                                                         "_android_native_banner" + (inGame ? "_ingame" : ""))
                                                  : TEST_NATIVE;
    ExtensionManager::log("AdvertsExtension.getNativeAdBannerUnitId " + id);
    return id;
}
std::string AdvertsExtension::getAdinterstititalUnitId() {
    std::string id = ExtensionManager::isOnline() ? admobAndroidinterstitital : TEST_INTERSTITIAL;
    ExtensionManager::log("AdvertsExtension.getAdinterstititalUnitId " + id);
    return id;
}
std::string AdvertsExtension::getRewardedAdinterstititalUnitId() {
    std::string id =
        ExtensionManager::isOnline() ? admobAndroidRewardedInterstitital : TEST_REWARDED_INTERSTITIAL;
    ExtensionManager::log("AdvertsExtension.getRewardedAdinterstititalUnitId " + id);
    return id;
}
std::string AdvertsExtension::getAdRewardedUnitId() {
    std::string id = ExtensionManager::isOnline() ? admobAndroidRewards : TEST_REWARDED;
    ExtensionManager::log("AdvertsExtension.getAdRewardedUnitId " + id);
    return id;
}

// ---------------------------------------------------------------- rules

bool AdvertsExtension::isSubscriber() {
    // The stored flag is enough by itself, so a subscriber is recognised even when there is no
    // user object.
    if (Register::getInstance().getBoolean("passportUser")) return true;
    auto u = DIVUUser::getInstance();
    return u && u->passportUser();
}

bool AdvertsExtension::canShowAdOnCurrentScreen() {
    // With a current game in landscape every screen is refused. The exception for
    // \"BingoGameScreen\" in the next test therefore counts only while no current game is set.
    if (tableIsCurrent() && advertsLandscape()) return false;
    if (activeIsTable() && advertsLandscape() && activeScreen() != "BingoGameScreen") return false;
    if (WebViewer::isOpen()) return false;
    static const char* excluded[] = {"LoginScreen",       "CreateProfileScreen", "MessageScreen",
                                     "FriendListScreen",  "AvatarMakerScreen",   "UserInteractionScreen",
                                     "PerformanceScreen", "AskProfileScreen",    "RememberPasswordScreen",
                                     "StoreScreen",       "UserStreakScreen"};
    std::string active = activeScreen();
    for (const char* e : excluded)
        if (active == e) return false;
    if (ScreenServices::ask(advertsUi().configScreenVisible, false)) return false;
    // The splash screen blocks adverts only while no game is current.
    if (!tableIsCurrent() && ScreenServices::ask(advertsUi().splashOnScreen, false)) return false;
    return true;
}

void AdvertsExtension::removeCloseButton() {
    auto u = DIVUUser::getInstance();
    // Does nothing unless the user is a passport user, so a refusal in showAd leaves the button in
    // place for everyone else.
    if (!u || !u->passportUser() || !closeButton) return;
    closeButton->visible = false;
    closeButton->onStage = false;
    closeButton.reset();
}

void AdvertsExtension::setLastTimeAdShownToNOW() {
    lastTimeAdShown = now();
}

bool AdvertsExtension::canShowAd() {
    if (!isSupported()) return false;
    // Measured from the last attempt, not the last success, because showAd and showNativeAd stamp
    // the time before they call the adapter.
    if (now() - lastTimeAdShown < TIME_TO_WAIT_TO_SHOW_AD) return false;
    if (!globalBannerEnabled) return false;
    // Two separate flags tell a banner outside a game from one inside it; each blocks a new banner
    // only in its own place.
    if (bannerVisible && !tableIsCurrent()) return false;
    if (bannerVisibleInGame && tableIsCurrent()) return false;
    auto* c = DIVUSharedController::getInstance();
    // Only an allowed screen together with a live connection leads to the subscriber test. If
    // either is missing, offline mode alone decides.
    if (canShowAdOnCurrentScreen() && c && c->isConnected()) return !isSubscriber();
    return ScreenServices::ask(advertsUi().offlineMode, false);
}

void AdvertsExtension::showAd(std::optional<Rect> customSize) {
    if (!globalBannerEnabled) return;
    try {
        if (canShowAd()) {
            // Stamped before the call, so an adapter that throws is not asked again until the wait
            // is over.
            lastTimeAdShown = now();
            try {
                showAdImpl(customSize);
            } catch (const std::exception& e) {
                ExtensionManager::log(std::string("AdvertsExtension.showAd error: ") + e.what());
            }
        } else {
            removeCloseButton();
        }
        // Reached after a shown, a refused and a failed banner alike, since the inner try has
        // already caught the adapter's error.
        ajustBottomBar(true);
    } catch (const std::exception& e) {
        ExtensionManager::log(std::string("AdvertsExtension.showAd error: ") + e.what());
    }
}

void AdvertsExtension::showNativeAd(const Rect& size) {
    if (!globalBannerEnabled) return;
    // A native advert skips canShowAd: only the global switch can stop it here. It still stamps
    // the shared time and so delays the next ordinary banner.
    lastTimeAdShown = now();
    try {
        showNativeAdImpl(size);
    } catch (const std::exception& e) {
        ExtensionManager::log(std::string("AdvertsExtension.showNativeAd error: ") + e.what());
    }
}

bool AdvertsExtension::isNativeAdSupported(bool inGame) {
    return isSupported() && !emptyUnit(getNativeAdBannerUnitId(inGame));
}

void AdvertsExtension::bannerLoadedHandler() {
    try {
        // The rules are tested again because the screen, the switch or the subscription may have
        // changed between the request and the arrival of the banner.
        if (!globalBannerEnabled || !canShowAdOnCurrentScreen() || isSubscriber()) {
            destroyAd();
            return;
        }
        auto d = getBannerDimension();
        // A banner without a height, or one that arrives while an interstitial is open, is
        // destroyed instead of being laid out.
        if (d && d->height > 0 && !interstitialVisible) {
            bool ultraWide =
                ScreenServices::ask(advertsUi().maxH, 640, 0.0) - 1137 > 2 && !advertsLandscape();
            if (tableIsCurrent() && !ScreenServices::ask(advertsUi().currentTableDeleted, false) &&
                ultraWide) {
                double h = ScreenServices::ask(advertsUi().longerStageSide, 1137.0) -
                           ScreenServices::ask(advertsUi().portraitBlackbarH, 0.0);
                // a is the banner height scaled to a stage 1137 high and m is the room beyond
                // 1137. With a height of 250, h at 1137 and maxH at 1260, a is 250 and m is 123:
                // all three tests hold and the banner is rejected. With maxH at 1240, m is 103 and
                // the banner stays.
                int a = static_cast<int>(d->height * 1137 / h);
                int m = ScreenServices::ask(advertsUi().maxH, 640, h) - 1137;
                if (a > m && d->height > 200 && m > 110) {
                    DIVUSharedController::log("TOO BIG BANNER: bannerLoadedHandler adHeight: " +
                                              std::to_string(static_cast<int>(d->height)) + " spaceHeight: " +
                                              std::to_string(a) + " max banner h: " + std::to_string(m));
                    destroyAd();
                    // The hook runs after destroyAd, when the rejected banner's button and size
                    // are already gone.
                    ScreenServices::run(advertsUi().showBannerAd);
                    return;
                }
            }
            checkCloseButton(*d);
        } else {
            bannerVisible = false;
            destroyAd();
            return;
        }
    } catch (const std::exception& e) {
        ExtensionManager::log(std::string("AdvertsExtension.bannerLoadedHandler error: ") + e.what());
    }
    showAdAPI();
    bannerVisible = true;
}

bool AdvertsExtension::tableContext() {
    if (!activeIsTable()) return false;
    // Solitaire counts as a table unless its lobby is shown to a logged-in user; the close button
    // then gets the layout used outside tables.
    if (ScreenServices::ask(advertsUi().currentTableIsSolitaire, false))
        return !(ScreenServices::ask(advertsUi().solitaireLobbyShown, false) && DIVUUser::isLogged());
    return true;
}

void AdvertsExtension::checkCloseButton(const Rect& d) {
    double absolutH = ScreenServices::ask(advertsUi().absolutH, 640.0);
    DIVUSharedController::log(
        "AdvertsExtension.bannerLoadedHandler height: " + std::to_string(static_cast<int>(d.height)) +
        " appHeight: " + std::to_string(static_cast<int>(d.height * 1137 / absolutH)));
    bannerVisible = true;
    const bool land = advertsLandscape();
    const bool mobileRoom = activeScreen() == "MobileRoomScreen";
    if (land) {
        ajustBottomBar(true);
    } else {
        // The old line must leave the stage before it is replaced, since the new object knows
        // nothing of it.
        if (grayline) grayline->onStage = false;
        grayline = std::make_unique<GrayLine>();
        // The banner height is converted to the 1137-high layout: 100 with absolutH at 2274 gives
        // a height of 50 and y at 1087, so the line ends at the bottom edge.
        grayline->height = d.height * 1137 / absolutH;
        grayline->y = 1137 - grayline->height;
        grayline->visible = false;
        if (mobileRoom) ScreenServices::run(advertsUi().setSessionPageHeight, grayline->height);
    }
    const bool inTable = tableContext();
    const bool logged = DIVUUser::isLogged();
    auto makeButton = [this, logged] {
        closeButton = std::make_shared<RemoveBannerButton>();
        closeButton->onCloseMark = [this] {
            // The close mark takes the banner down only at a table in landscape; elsewhere this
            // handler does nothing.
            if (activeIsTable() && advertsLandscape()) destroyAd();
        };
        closeButton->closeMarkVisible = logged;
        closeButton->scaled = true;
        closeButton->onStage = true;
    };
    if (!mobileRoom || land) {
        // The button is static and may survive from an earlier banner, so it is reused and brought
        // up to date rather than made twice.
        if (!closeButton) {
            makeButton();
        } else {
            closeButton->closeMarkVisible = logged;
            closeButton->visible = true;
            closeButton->bringToFront();  // over whatever came on the stage since the last load
        }
        closeButton->onStage = true;
        // The frame name joins place and orientation, for example \"ingame-portrait\" at a table
        // or plain \"landscape\" elsewhere.
        closeButton->frame = std::string(inTable ? "ingame-" : "") + (land ? "landscape" : "portrait");
        if (inTable) closeButton->height = d.height + 20;
        closeButton->x = ScreenServices::ask(advertsUi().stageWidth, 1137.0);
        closeButton->y = ScreenServices::ask(advertsUi().stageHeight, 640.0);
        // Must come after the block above, which makes a reused button visible: at a table the
        // button is placed and sized but stays hidden.
        if (inTable) closeButton->visible = false;
    } else {
        // In the portrait mobile room the button exists but shows neither itself nor its mark, so
        // code that reads closeButton still finds an object.
        if (closeButton) {
            closeButton->visible = false;
            closeButton->closeMarkVisible = false;
        } else {
            makeButton();
            closeButton->visible = false;
            closeButton->closeMarkVisible = false;
        }
    }
}

void AdvertsExtension::bannerOpenedHandler() {
    // Opening comes later than loading, so the screen is checked once more and a banner that no
    // longer fits is forced away.
    if (!canShowAdOnCurrentScreen()) destroyAd(true);
}

void AdvertsExtension::destroyAd(bool force) {
    try {
        // The button goes first and without asking isSupported(), so it disappears even if the
        // adapter then fails.
        if (closeButton) {
            closeButton->visible = false;
            closeButton->onStage = false;
            closeButton.reset();
        }
        if (isSupported()) {
            try {
                // The state below changes only if the adapter succeeds: after an exception
                // bannerVisible stays as it was and canShowAd still counts the banner.
                destroyAdImpl(force);
                bannerVisible = false;
                // With 0 the wait in canShowAd no longer runs from the banner just removed.
                lastTimeAdShown = 0;
                customBannerSize.reset();
            } catch (const std::exception& e) {
                ExtensionManager::log(std::string("AdvertsExtension.destroyAd error: ") + e.what());
            }
        }
        // If the active screen has no bottom bar to re-lay, the room taken for the banner is given
        // back by hand: the gray line leaves the stage and the mobile room's page height gets 0.
        if (!ajustBottomBar(false)) {
            if (grayline) grayline->onStage = false;
            if (activeScreen() == "MobileRoomScreen")
                ScreenServices::run(advertsUi().setSessionPageHeight, 0.0);
        }
    } catch (const std::exception& e) {
        ExtensionManager::log(std::string("AdvertsExtension.destroyAd error: ") + e.what());
    }
}

void AdvertsExtension::setGlobalBannerEnabled(bool enabled) {
    auto u = DIVUUser::getInstance();
    // For a passport user the switch always ends off, even when true is passed, and a banner
    // already showing is removed.
    if (u && u->passportUser()) {
        destroyAd();
        globalBannerEnabled = false;
        return;
    }
    globalBannerEnabled = enabled;
}

// ---------------------------------------------------------------- full-screen adverts

void AdvertsExtension::interestialOnCloseCallBack(std::function<void()> callback) {
    // There is one slot only, so a new registration replaces an earlier callback that has not run.
    callBackFunction = std::move(callback);
}

void AdvertsExtension::onCloseInterestial() {
    if (!callBackFunction) return;
    // Run from a copy, so that a registration made by the callback cannot free it while it runs; the
    // slot is cleared afterwards, that registration too.
    auto cb = callBackFunction;
    try {
        cb();
    } catch (const std::exception& e) {
        pf::trace(std::string("AdvertsExtension close callback error: ") + e.what());
    }
    callBackFunction = nullptr;
}

bool AdvertsExtension::frequencyCapRefuses() {
    int f = RemoteConfigFirebase::getInt("INTERSTITIAL_FREQUENCY_CAP", 60);
    double t = (now() - lastInsterstitialShow) / 1000.0;
    // With the cap at 60, a show 30 seconds ago is refused and one 75 seconds ago is not. The
    // comparison with now() matters when the cap is 0: the future stamp from init still holds
    // then. A stamp of 0 means nothing has been shown and never refuses.
    if (lastInsterstitialShow > 0 && (t < f || now() < lastInsterstitialShow)) {
        ExtensionManager::log("Skip show instestitial due INTERSTITIAL_FREQUENCY_CAP: " + std::to_string(t) +
                              " seconds");
        return true;
    }
    return false;
}

bool AdvertsExtension::showAdInterestitial(bool inGame) {
    if (ScreenServices::ask(advertsUi().offlineMode, false)) {
        // Offline the adapter is asked first, whatever the rules below then answer.
        try {
            showAdInterestitialImpl();
        } catch (const std::exception& e) {
            ExtensionManager::log(std::string("AdvertsExtension offline interstitial error: ") + e.what());
        }
    }
    if (!RemoteConfigFirebase::isConfEnabled("SHOW_INTERSTITIAL", true)) {
        clearCallback();
        return false;
    }
    // The two settings read odd values differently: here only the exact text \"false\" refuses,
    // while the portrait setting below refuses everything but the exact text \"true\".
    if (inGame && RemoteConfigFirebase::getString("SHOW_INTERSTITIAL_INSIDE_GAME", "true") == "false") {
        clearCallback();
        return false;
    }
    if (inGame && !advertsLandscape() &&
        RemoteConfigFirebase::getString("SHOW_INTERSTITIAL_INSIDE_GAME_PORTRAIT", "true") != "true") {
        clearCallback();
        return false;
    }
    try {
        if (!canShowAdInGame()) {
            clearCallback();
            return false;
        }
        if (!isInterstititalSupported()) return false;
    } catch (const std::exception& e) {
        ExtensionManager::log(std::string("AdvertsExtension.showAdInterestitial error: ") + e.what());
        clearCallback();
        return false;
    }
    // Both lambdas are called before showFullScreenAd returns, so capturing this does not outlive
    // the call.
    return showFullScreenAd([this] { return isInterstitialReadyImpl(); },
                            [this] { showAdInterestitialImpl(); });
}

bool AdvertsExtension::showRewardedInterstitial() {
    // Shares the in-game interstitial setting, though there is no inGame argument: \"false\" there
    // turns off rewarded interstitials everywhere.
    if (RemoteConfigFirebase::getString("SHOW_INTERSTITIAL_INSIDE_GAME", "true") == "false") {
        clearCallback();
        return false;
    }
    try {
        if (!isRewardedInterstititalSupported()) return false;
    } catch (const std::exception& e) {
        ExtensionManager::log(std::string("AdvertsExtension.showRewardedInterstitial error: ") + e.what());
        clearCallback();
        return false;
    }
    return showFullScreenAd([this] { return isRewardedInterstitialReadyImpl(); },
                            [this] { showRewardedInterestitialImpl(); });
}

bool AdvertsExtension::showFullScreenAd(const std::function<bool()>& ready,
                                        const std::function<void()>& show) {
    try {
        // Readiness is asked first, so the cap is neither tested nor logged when there is nothing
        // to show.
        if (!ready() || frequencyCapRefuses()) {
            clearCallback();
            return false;
        }
        // The banner is removed before the full-screen advert appears; showAd in
        // interestitialClosedHandler can bring one back afterwards.
        destroyAd();
        show();
        // Stamped only after show() returns, so a show that throws does not start a new cap
        // period.
        lastInsterstitialShow = now();
    } catch (const std::exception& e) {
        ExtensionManager::log(std::string("destroy / show Interest: ") + e.what() + "\n" + stackText());
        return false;
    }
    SoundMananger::stopLoop();
    return true;
}

bool AdvertsExtension::canShowRewardedInterstitial() {
    // Shared with the callback, which may run after this method has returned and needs the flag to
    // be alive. Only an answer that comes before the return below can change the result.
    auto state = std::make_shared<bool>(false);  // the daily limit is exhausted
    if (auto* c = DIVUSharedController::getInstance()) {
        c->get(
            TODAY_AD_GAIN,
            [state](const pf::Value& gain) {
                // The limit is reached when the next reward would meet it: 9950 gained plus a
                // value of 100 gives 10050, which is over 10000. A gain of 0 never blocks.
                double g = gain.toNumber();
                int value = ScreenServices::ask(advertsUi().rewardVideoValue,
                                                RemoteConfigFirebase::getInt("REWARD_BONUS", 100));
                *state = g > 0 && value + g >= RemoteConfigFirebase::getInt("REWARD_DAILY_LIMIT", 10000);
            },
            GAIN_CACHE_MS, nullptr, true);
    }
    auto u = DIVUUser::getInstance();
    // The final screen setting defaults to false, so without it this answers no even if an advert
    // is ready and the user qualifies.
    return isRewardedInterstitialReadyImpl() && u && !u->passportUser() && !*state &&
           RemoteConfigFirebase::isConfEnabled("SHOW_REWARDED_INTERSTITIAL_ENABLED_FINAL_SCREEN", false);
}

void AdvertsExtension::interestitialClosedHandler() {
    try {
        // The cap runs from the closing, not just from the show, so the time spent watching does
        // not count towards it.
        lastInsterstitialShow = now();
        // Must read the flag before it is cleared: the next advert is loaded only if this one was
        // reported as opened.
        if (interstitialVisible) loadInterstititalToUseLater();
        interstitialVisible = false;
        // Runs after the flag is cleared, so a banner that loads during the callback is not
        // destroyed as hidden behind an interstitial.
        onCloseInterestial();
        pf::EventLoop::current().schedule(
            ORIENTATION_DELAY_MS,
            [] {
                // Evaluated when the delay is over, not when it is scheduled, so a screen or game
                // opened by the close callback decides whether orientation is locked.
                bool outside = !activeIsTable() &&
                               !ScreenServices::ask(advertsUi().loadingBannerShown, false) &&
                               !tableIsCurrent();
                ScreenServices::run(outside ? advertsUi().unlockOrientationChange
                                            : advertsUi().lockOrientationChange);
            },
            owner_);
        showAd();
    } catch (const std::exception& e) {
        ExtensionManager::log(std::string("AdvertsExtension.interestitialClosedHandler error: ") + e.what());
    }
}

void AdvertsExtension::interestitialOpenedHandler() {
    interstitialVisible = true;
}

void AdvertsExtension::interstititalLoadedHandler() {
    ExtensionManager::log("AdvertsExtension.interstititalLoadedHandler()");
}

void AdvertsExtension::loadInterstititalToUseLater(bool inGame) {
    try {
        // An advert that is already waiting is kept, so repeated calls do not load a second one
        // over it.
        if (!isInterstitialReadyImpl()) loadInterestitialToUseLaterImpl(inGame);
    } catch (const std::exception& e) {
        ExtensionManager::log(std::string("AdvertsExtension.loadInterstititalToUseLater error: ") + e.what());
    }
}

void AdvertsExtension::loadRewardedVideo(bool forceLoad) {
    // The wait is shared by all wrappers because the stamp is static; forceLoad skips it but still
    // renews the stamp below.
    if (!forceLoad && lastRewardVideoLoadRequest > 0 &&
        now() - lastRewardVideoLoadRequest < REWARD_LOAD_WAIT_MS) {
        pf::trace("loadRewardedVideo already called", pf::TraceLevel::Detail);
        return;
    }
    // Set before the load, so a failed attempt also has to wait before the next unforced one.
    lastRewardVideoLoadRequest = now();
    try {
        // The units are looked up afresh for both platforms and handed over together, leaving the
        // choice to the adapter.
        std::string android = withBrandFallback("_android_rewarded_video");
        std::string ios = withBrandFallback("_ios_rewarded_video");
        loadRewardedVideoImpl(android, ios);
    } catch (const std::exception& e) {
        ExtensionManager::log(std::string("AdvertsExtension.loadRewardedVideo error: ") + e.what());
    }
}

bool AdvertsExtension::showLoadGameVideo(const std::string& buttonLocation) {
    // The request is noted here and on the watch button, if there is one, before the video starts,
    // so that takeLoadGameVideo can find it when the reward is handled. It stays set until then,
    // even if no video was shown.
    loadGameVideoAsked = true;
    if (watchVideo) watchVideo->isLoadGameReward = true;
    if (isRewardedVideoReady()) showRewardedVideo(buttonLocation, {});
    // The answer depends on what is on the screen, so a video that was already running also counts
    // as shown.
    if (isRewardedVideoOnScreen()) return true;
    ExtensionManager::log("AdvertsExtension.showLoadGameVideo(), no video shown");
    return false;
}

bool AdvertsExtension::takeLoadGameVideo() {
    // Either mark is enough, and both are cleared together. A second call therefore returns false
    // until showLoadGameVideo or the button sets a mark again, so one request is taken only once.
    const bool asked = loadGameVideoAsked || (watchVideo && watchVideo->isLoadGameReward);
    loadGameVideoAsked = false;
    if (watchVideo) watchVideo->isLoadGameReward = false;
    return asked;
}

}  // namespace zt
