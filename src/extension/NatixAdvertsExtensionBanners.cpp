// NatixAdvertsExtension: banner views, the native advert and their refresh.
#include "extension/NatixAdvertsExtension.h"

#include <algorithm>
#include <cctype>

#include "extension/AnalyticsExtension.h"
#include "extension/ExtensionManager.h"
#include "extension/NatixAdvertsExtensionInternal.h"
#include "game/GameFactory.h"
#include "platform/loop/Trace.h"
#include "platform/native/AdsKit.h"
#include "platform/native/NativeAd.h"
#include "utils/Logger.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ScreenServices.h"

namespace zt {

using detail::adverts::ads;
using detail::adverts::flag;
using detail::adverts::ui;
using detail::adverts::vlog;

namespace {
bool bannersLandscape() {
    return ScreenServices::ask(ui().isLandscape, true);
}
}  // namespace

// ---------------------------------------------------------------- banners and the native advert

void NatixAdvertsExtension::showAdImpl(const std::optional<Rect>& customSize) {
    ExtensionManager::log(std::string("NatixAdversExtension.showAddImpl(), bannerVisible: ") +
                          flag(bannerVisible));
    createAndShowAdView(customSize);
}

// Wires and loads a new view. The listeners go on before load(), so that a quick answer is not
// missed, and are registered under owner_, like the timers here.
void NatixAdvertsExtension::configureView(const std::shared_ptr<pf::AdBannerView>& view, bool inGame,
                                          const std::optional<Rect>& size) {
    view->setUnitId(getAdBannerUnitId(inGame));
    // Only a table view with a requested size gets a fixed height. A table view without one, and
    // any view away from the table, uses the default.
    if (inGame && size)
        view->setAdSize(true, size->height);
    else
        view->setAdSize(false);
    std::weak_ptr<pf::AdBannerView> weak = view;
    view->addEventListener(
        pf::AdEvents::OPENED, [this](pf::Event&) { bannerOpenedHandler(); }, owner_);
    view->addEventListener(
        pf::AdEvents::LOADED, [this](pf::Event&) { bannerLoadedHandler(); }, owner_);
    view->on<pf::AdErrorEvent>(
        pf::AdEvents::ERROR, [this](pf::AdErrorEvent& e) { bannerErrorHandler(e.code); }, owner_);
    view->on<pf::AdPaidEvent>(
        pf::AdEvents::PAID, [this](pf::AdPaidEvent& e) { paidHandler(e); }, owner_);
    // Records what was built, so the next table request can tell whether this view still fits.
    if (inGame) {
        adInGameSize = view->adSize();
        adInGameIsDefaultSize = !size.has_value();
    }
    view->load(createAdRequest());
}

void NatixAdvertsExtension::createAndShowAdView(const std::optional<Rect>& customSize) {
    // Stored before any early return, because initInGameAdView() reads it when the view arrives.
    // If a first request asks for height 100 and a second for 60 while the view is being created,
    // the second starts no creation but the view is still configured with 60.
    customBannerSize = customSize;
    const bool table = atTable();
    ExtensionManager::log(
        "NatixAdvertsExtension.createAndShowAdView size: " +
        (customSize ? std::to_string(static_cast<int>(customSize->height)) : std::string("default")) +
        " at table: " + flag(table));
    if (!table) {
        // The table view is hidden before the other one is shown, so the two never overlap. The
        // other branch does the same in reverse.
        if (adViewInGame_ && bannerVisibleInGame) {
            adViewInGame_->hide();
            bannerVisibleInGame = false;
        }
        if (!adView_) {
            if (creatingAdView) {
                ExtensionManager::log(
                    "NatixAdvertsExtension() ignore createAdView due is already creating adview");
                return;
            }
            // Set before the request, since a callback that came at once would clear it in
            // initAdView(). Setting it afterwards would leave it true and block later creations.
            creatingAdView = true;
            ExtensionManager::log("NatixAdvertsExtension() creating adView");
            ads().createBannerView(owner_,
                                   [this](std::shared_ptr<pf::AdBannerView> v) { initAdView(std::move(v)); });
        } else {
            ExtensionManager::log("NatixAdvertsExtension() reuse adView");
            // A view already marked visible is left as it is. A hidden one is loaded again, unless
            // a load is under way, and then shown.
            if (!bannerVisibleOutOfGame) {
                if (!adView_->isLoading()) adView_->load(createAdRequest());
                adView_->show();
            }
        }
        bannerVisibleOutOfGame = true;
    } else {
        if (adView_ && bannerVisibleOutOfGame) {
            adView_->hide();
            bannerVisibleOutOfGame = false;
        }
        if (!adViewInGame_) {
            if (creatingAdViewInGame) {
                ExtensionManager::log(
                    "NatixAdvertsExtension() ignore createAdViewInGame due is already creating adview in "
                    "game");
                return;
            }
            creatingAdViewInGame = true;
            ExtensionManager::log("NatixAdvertsExtension() creating adViewInGame");
            ads().createBannerView(
                owner_, [this](std::shared_ptr<pf::AdBannerView> v) { initInGameAdView(std::move(v)); });
        } else {
            // The view is kept only if the kind of size and the height both match. With a custom
            // view whose maxHeight is 60, a request for 60 reuses it, while a request for 90 or
            // for the default size replaces it.
            const bool wantDefault = !customSize.has_value();
            const bool heightChanged =
                customSize && adInGameSize && customSize->height != adInGameSize->maxHeight;
            if (adInGameIsDefaultSize != wantDefault || heightChanged) {
                ExtensionManager::log(
                    std::string(
                        "NatixAdvertsExtension() creating adViewInGame due height change to default ") +
                    flag(wantDefault));
                // The old view is cleared first, which leaves adViewInGame_ null until the
                // callback delivers the replacement.
                clearAdViewInGame();
                ads().createBannerView(
                    owner_, [this](std::shared_ptr<pf::AdBannerView> v) { initInGameAdView(std::move(v)); });
            } else {
                ExtensionManager::log("NatixAdvertsExtension() reuse adViewInGame");
                if (!bannerVisibleInGame) {
                    if (!adViewInGame_->isLoading()) adViewInGame_->load(createAdRequest());
                    ExtensionManager::log("NatixAdvertsExtension - banner in game", true);
                    adViewInGame_->show();
                }
            }
        }
        bannerVisibleInGame = true;
    }
    // Set once a banner has been requested, before it has loaded. bannerErrorHandler() takes it
    // back on failure, and checkBanner() relies on it to see that nothing is showing.
    bannerVisible = true;
}

// Receives the view from the kit. If one is already held, it is cleared first, so that two banners
// are not left alive with only one reachable.
void NatixAdvertsExtension::initAdView(std::shared_ptr<pf::AdBannerView> view) {
    if (adView_) {
        ExtensionManager::log("NatixAdvertsExtension().initAdView() duplicating adView");
        clearAdView();
    }
    creatingAdView = false;
    adView_ = std::move(view);
    // Away from the table the banner takes the default size, even when the request carried a
    // custom one.
    configureView(adView_, false, std::nullopt);
}

void NatixAdvertsExtension::initInGameAdView(std::shared_ptr<pf::AdBannerView> view) {
    if (adViewInGame_) {
        ExtensionManager::log("NatixAdvertsExtension().initInGameAdView() duplicating adViewInGame");
        clearAdViewInGame();
    }
    creatingAdViewInGame = false;
    adViewInGame_ = std::move(view);
    // Uses the size of the most recent request, not the one that started the creation.
    configureView(adViewInGame_, true, customBannerSize);
}

void NatixAdvertsExtension::clearAdView() {
    if (!adView_) return;
    // Listeners go first, so that events raised by hiding or destroying the view do not reach the
    // handlers. The final reset makes the next request create a new view.
    adView_->removeAllEventListeners();
    adView_->hide();
    adView_->destroy();
    adView_.reset();
}

void NatixAdvertsExtension::clearAdViewInGame() {
    if (!adViewInGame_) return;
    adViewInGame_->removeAllEventListeners();
    adViewInGame_->hide();
    adViewInGame_->destroy();
    adViewInGame_.reset();
}

// Only detaches the listeners. Callers then destroy the advert and reset the pointer themselves.
void NatixAdvertsExtension::clearNativeAdView() {
    if (nativeAd) nativeAd->removeAllEventListeners();
}

// Picks the view for the current screen and hides the other. The result is null when that view has
// not been delivered yet, even if the other one exists.
std::shared_ptr<pf::AdBannerView> NatixAdvertsExtension::getCurrentAdView() {
    if (atTable()) {
        if (adView_) adView_->hide();
        return adViewInGame_;
    }
    if (adViewInGame_) adViewInGame_->hide();
    return adView_;
}

void NatixAdvertsExtension::scheduleRefresh(int seconds) {
    // Cancelling first keeps at most one refresh waiting. Zero or a negative number therefore just
    // stops the cycle, and 15 gives a wait of 15000 milliseconds.
    refresh_.cancel();
    if (seconds > 0)
        refresh_ = pf::EventLoop::current().schedule(
            seconds * 1000LL, [this] { refreshBanner(); }, owner_);
}

void NatixAdvertsExtension::showAdAPI() {
    try {
        auto view = getCurrentAdView();
        // With no view for this screen, or with banners turned off, nothing is shown and the timer
        // is left alone.
        if (view && globalBannerEnabled) {
            double t = now();
            bool shown = view->show();
            ExtensionManager::log(std::string("NatixAdvertsExtension.showAdAPI(), wasShown: ") + flag(shown) +
                                      ", time: " + std::to_string(static_cast<long long>(now() - t)),
                                  true);
            int refresh = RemoteConfigFirebase::getInt("REFRESH_TIME_BANNER_AD", 15);
            // A configured value of zero or less arms no new refresh, but an earlier one still
            // runs, since scheduleRefresh() is not reached to cancel it.
            if (refresh > 0) scheduleRefresh(refresh);
        }
    } catch (const std::exception& e) {
        ExtensionManager::log(std::string("NatixAdvertsExtension.showAdAPI error: ") + e.what() + "\n" +
                              Logger::stackTrace());
    }
}

// Measures the view of the current screen without hiding the other, unlike getCurrentAdView().
// Only width and height carry information; the position is given as zero.
std::optional<AdvertsExtension::Rect> NatixAdvertsExtension::getBannerDimension() {
    const bool table = atTable();
    auto view = table ? adViewInGame_ : adView_;
    if (!view) {
        vlog("NatixAdvertsExtension.getBannerDimension() RETURN NULL");
        return std::nullopt;
    }
    const auto& s = view->adSize();
    // At the table the pixel height is used as it is. Elsewhere the larger of the two heights
    // counts, up to MAX_HEIGHT_BANNER: with 50 pixels and a height of 90 the result is 90, or the
    // limit if that is lower.
    double h =
        table ? s.heightInPixels : std::min<double>(MAX_HEIGHT_BANNER, std::max(s.heightInPixels, s.height));
    return Rect{0, 0, s.widthInPixels, h};
}

// Works in three ways: an existing native advert is replaced, a banner that need not alternate is
// reloaded in place, and everything else is destroyed and requested again. Cancelling the timer
// first keeps a refresh called directly from being followed by an older pending one.
void NatixAdvertsExtension::refreshBanner() {
    refresh_.cancel();
    // When enabled, a sized advert changes type at each refresh: a native advert is followed by a
    // banner, and a banner by a native advert of the same size.
    const bool alternate = RemoteConfigFirebase::isConfEnabled("ALTERNATE_BANNER_TYPE", false);
    if (nativeAd) {
        if (globalBannerEnabled) {
            clearNativeAdView();
            nativeAd->destroy();
            nativeAd.reset();
            // The native advert is gone at this point, so the flag must not claim a visible one
            // while its replacement loads.
            bannerVisible = false;
            if (nativeBannerSize && alternate)
                showAd(nativeBannerSize);
            else if (nativeBannerSize)
                showNativeAdImpl(*nativeBannerSize);
        } else {
            clearNativeAdView();
            nativeAd->destroy();
            nativeAd.reset();
        }
        return;
    }
    // Looks only at the current game, where atTable() also accepts an active table screen.
    const bool tableOpen = GameFactory::currentGame != nullptr;
    auto view = tableOpen ? adViewInGame_ : adView_;
    ExtensionManager::log(std::string("NatixAdvertsExtension() refreshBanner ") + (view ? "view" : "null") +
                          " - " + flag(tableOpen));
    // An existing view is reloaded unless alternation is on and a custom size is known, in which
    // case the code further down swaps it for a native advert.
    if (view && globalBannerEnabled && !(customBannerSize && alternate)) {
        // With a table open, the screen's own hook takes over once maxH exceeds 1257: 1258 leaves
        // 121, which passes, while 1257 leaves 120, which does not.
        if (tableOpen && ScreenServices::ask(ui().maxH, 640, 0.0) - 1137 > 120) {
            ScreenServices::run(ui().showBannerAd);
        } else {
            ExtensionManager::log("NatixAdvertsExtension - force refresh banner", true);
            view->load(createAdRequest());
            view->show();
        }
        int next = RemoteConfigFirebase::getInt("REFRESH_TIME_NATIVE_AD", 25);
        // The timer was cancelled at the top, so a value of zero or less means this method arms no
        // further refresh.
        if (next > 0) scheduleRefresh(next);
        return;
    }
    // Copied before destroyAd(), so that nothing done while destroying or showing can change the
    // size used below.
    std::optional<Rect> remembered = customBannerSize;
    destroyAd();
    // With banners turned off, the refresh ends after removing what was there.
    if (globalBannerEnabled) {
        if (remembered && alternate)
            showNativeAdImpl(*remembered);
        else
            showAd(remembered);
    }
}

void NatixAdvertsExtension::showNativeAdImpl(const Rect& size) {
    ExtensionManager::log(
        "AdvertsExtension.showNativeAdImpl " + std::to_string(static_cast<int>(size.width)) + "x" +
        std::to_string(static_cast<int>(size.height)) + " " + (nativeAd ? "existing" : "null"));
    // Remembered for the loaded handler, which places the advert, and for refreshBanner(), which
    // rebuilds it.
    nativeBannerSize = size;
    // The listeners are added only when the object is created. A later call reuses the object and
    // just loads it again, so its events are not handled twice.
    if (!nativeAd) {
        nativeAd = ads().createNativeAd(getNativeAdBannerUnitId());
        nativeAd->addEventListener(
            pf::AdEvents::LOADED, [this](pf::Event&) { nativeAdLoadedHandler(); }, owner_);
        nativeAd->on<pf::AdErrorEvent>(
            pf::AdEvents::ERROR, [this](pf::AdErrorEvent& e) { nativeAdErrorHandler(e.code, e.message); },
            owner_);
        // Needs no owner, as the handler captures nothing and only logs.
        nativeAd->addEventListener(pf::AdEvents::CLOSED,
                                   [](pf::Event&) { vlog("AdvertsExtension.nativeAdClosedHandler"); });
        nativeAd->on<pf::AdPaidEvent>(
            pf::AdEvents::PAID, [this](pf::AdPaidEvent& e) { paidHandler(e); }, owner_);
    }
    // This only starts the load; the advert appears when nativeAdLoadedHandler() shows it.
    nativeAd->load(createAdRequest());
}

void NatixAdvertsExtension::nativeAdLoadedHandler() {
    if (!nativeAd) return;
    // Banners may have been turned off while the advert was loading, so it is destroyed here and
    // not shown.
    if (!globalBannerEnabled) {
        vlog("AdvertsExtension.nativeAdLoadedHandler, globalBannerEnabled = false. Will destroy native ad");
        clearNativeAdView();
        nativeAd->destroy();
        nativeAd.reset();
        return;
    }
    ExtensionManager::log("nativeAdLoadedHandler with matchmaking screen");
    // In landscape an advert is held back at the table unless matchmaking is showing. The loaded
    // object is kept, but it is not marked visible and no refresh is armed.
    if (bannersLandscape() && ScreenServices::ask(ui().activeScreenIsGameTable, false) &&
        !ScreenServices::ask(ui().matchmakingShown, false)) {
        pf::trace("skip banner inside landscape game");
        return;
    }
    std::string templ = RemoteConfigFirebase::getString("GAMESCREEN_NATIVE_AD_TEMPLATE", "SMALL");
    // Upper case lets a configured "small" match the comparison below. The cast to unsigned char
    // is needed because std::toupper is undefined for negative char values.
    for (auto& c : templ) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const Rect r = nativeBannerSize.value_or(Rect{});
    // SMALL needs all four conditions: left edge at 0, top below 0, portrait, and the SMALL
    // template. In portrait with that template, x 0 and y 200 give SMALL, while y 0 gives MEDIUM.
    const bool small = r.x == 0 && r.y > 0 && !bannersLandscape() && templ == "SMALL";
    // If the kit refuses to show it, the visible flag and any running timer stay as they were.
    if (nativeAd->show(small ? "SMALL" : "MEDIUM", r)) {
        bannerVisible = true;
        int refresh = RemoteConfigFirebase::getInt("REFRESH_TIME_NATIVE_AD", 45);
        if (refresh > 0)
            scheduleRefresh(refresh);
        else
            refresh_.cancel();
    }
}

void NatixAdvertsExtension::nativeAdErrorHandler(int code, const std::string& message) {
    vlog("ERROR: AdvertsExtension.nativeAdErrorHandler(), error: " + std::to_string(code) + "::" + message);
    bannerVisible = false;
    // Holds in portrait once maxH exceeds 1139, so 1140 passes and 1139 does not. Only then is the
    // failed advert replaced by a banner; otherwise the object stays and the next
    // showNativeAdImpl() call loads it again.
    bool ultraWide = !bannersLandscape() && ScreenServices::ask(ui().maxH, 640, 0.0) - 1137 > 2;
    if (ultraWide && nativeAd) {
        clearNativeAdView();
        nativeAd->destroy();
        nativeAd.reset();
        // Clears the time of the last showing, the same value checkBanner() measures its wait
        // from, before a banner is requested.
        lastTimeAdShown = 0;
        showAd();
    }
}

void NatixAdvertsExtension::bannerErrorHandler(int code) {
    vlog("----> EXCEPTION: AdvertsExtension.bannerErrorHandler(), e: " + std::to_string(code));
    bannerVisible = false;
    // Only a banner with a custom size is tried again here, and not while a native advert exists.
    if (customBannerSize && !nativeAd) {
        ExtensionManager::log("NatixAdvertsExtension.bannerErrorHandler() tryagain: " + std::to_string(code));
        // Chosen before destroyAd() and before the count goes up. The first failure repeats the
        // same size, and later ones fall back to the default size.
        std::optional<Rect> retry = errorCount == 0 ? customBannerSize : std::nullopt;
        destroyAd();
        ++errorCount;
        // The wait grows by a second per failure and stops at five: a count of 1 gives 1000
        // milliseconds, 3 gives 3000, and 5 or more gives 5000.
        int64_t delay = std::min(errorCount, 5) * 1000LL;
        pf::EventLoop::current().schedule(
            delay, [this, retry] { showAd(retry); }, owner_);
    }
    // Each failure is reported to analytics, whether or not a retry was scheduled.
    EventAnalytics e("AdViewEvent_ERROR");
    e.params.put("errorCode", code);
    ExtensionManager::getAnalytics().trackEventObject(e);
}

void NatixAdvertsExtension::destroyAdImpl(bool force) {
    try {
        ExtensionManager::log(std::string("NatixAdvertsExtension.destroyAdImpl adView: ") +
                              (adView_ ? "view" : "null") + " nativeAd: " + (nativeAd ? "native" : "null") +
                              " " + flag(globalBannerEnabled));
        if (adView_) {
            bool hidden = adView_->hide();
            ExtensionManager::log(std::string("NatixAdvertsExtension.destroyAdImpl, hide: ") + flag(hidden));
            // The view is normally just hidden, so it can be reused. It is destroyed only on a
            // forced call with no game open; the table view is hidden in either case.
            if (force && !GameFactory::currentGame) clearAdView();
        }
        if (adViewInGame_) adViewInGame_->hide();
        // Both flags must fall together with the hiding, because createAndShowAdView() loads and
        // shows a reused view only when its flag is false.
        bannerVisibleInGame = false;
        bannerVisibleOutOfGame = false;
        // Stops a pending refresh from bringing back the advert that has just been removed.
        refresh_.cancel();
        if (nativeAd) {
            clearNativeAdView();
            nativeAd->destroy();
            nativeAd.reset();
        }
    } catch (const std::exception& e) {
        ExtensionManager::log(std::string("----> EXCEPTION: NatixAdvertsExtension.destroyAdImpl(), e: ") +
                              e.what());
    }
}

bool NatixAdvertsExtension::isNativeBannerVisible() {
    return nativeAd && nativeAd->isVisible();
}

// Each guard is a reason to leave things alone; only when all pass is a banner requested.
void NatixAdvertsExtension::checkBanner() {
    if (!globalBannerEnabled) return;
    if (bannerVisible || isNativeBannerVisible() || interstitialVisible) return;
    // A native advert that exists but is not visible may still be loading, so no banner is put in
    // its place.
    if (nativeAd) return;
    // A last showing at 20000 blocks the check until now() reaches 35000; at 34999 the difference
    // is 14999 and nothing happens.
    if (now() - lastTimeAdShown < 15000) return;
    const bool tableOpen = GameFactory::currentGame != nullptr;
    if (bannersLandscape() && tableOpen) return;
    // With a game open the request goes through the screen's hook, as in refreshBanner(), and
    // otherwise straight to showAd().
    if (tableOpen)
        ScreenServices::run(ui().showBannerAd);
    else
        showAd();
}

}  // namespace zt
