#include "extension/NatixAdvertsExtension.h"

#include <algorithm>

#include "connection/DIVUSharedController.h"
#include "extension/AnalyticsExtension.h"
#include "extension/AttributionExtension.h"
#include "extension/ExtensionManager.h"
#include "extension/WatchVideoButton.h"
#include "game/DIVUUser.h"
#include "game/GameFactory.h"
#include "platform/loop/Trace.h"
#include "platform/native/AdsKit.h"
#include "platform/native/ConsentKit.h"
#include "platform/native/FullScreenAd.h"
#include "platform/native/MediationKit.h"
#include "platform/native/NativeAd.h"
#include "platform/native/SharedPreferences.h"
#include "sound/SoundMananger.h"
#include "utils/DeviceID.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"
#include "utils/ScreenServices.h"

namespace zt {

namespace {
pf::AdsKit& ads() {
    return pf::AdsKit::instance();
}
pf::ConsentKit& consent() {
    return pf::ConsentKit::instance();
}
ScreenServices::Hooks& ui() {
    return ScreenServices::hooks();
}
bool landscape() {
    return ScreenServices::ask(ui().isLandscape, true);
}
std::vector<std::string> testDevices() {
    std::vector<std::string> out;
    for (auto& d : ResourceBundle::getConfList("ADMOB_TEST_DEVICES"))
        if (!d.empty()) out.push_back(d);
    return out;
}
void vlog(const std::string& text) {
    if (ExtensionManager::isVerboseLog()) ExtensionManager::log(text);
}
const char* flag(bool b) {
    return b ? "true" : "false";
}
std::string statusText(pf::ConsentKit::Status s) {
    switch (s) {
        case pf::ConsentKit::Status::REQUIRED:
            return "REQUIRED";
        case pf::ConsentKit::Status::NOT_REQUIRED:
            return "NOT_REQUIRED";
        case pf::ConsentKit::Status::OBTAINED:
            return "OBTAINED";
        default:
            return "UNKNOWN";
    }
}
}  // namespace

std::shared_ptr<NatixAdvertsExtension> NatixAdvertsExtension::create() {
    auto a = std::make_shared<NatixAdvertsExtension>();
    a->init();
    return a;
}

NatixAdvertsExtension::NatixAdvertsExtension() = default;

NatixAdvertsExtension::~NatixAdvertsExtension() {
    if (adView_) adView_->destroy();
    if (adViewInGame_) adViewInGame_->destroy();
    if (nativeAd) nativeAd->destroy();
}

int NatixAdvertsExtension::rewardValue() const {
    return ScreenServices::ask(ui().rewardVideoValue, RemoteConfigFirebase::getInt("REWARD_BONUS", 100));
}

bool NatixAdvertsExtension::atTable() {
    return ScreenServices::ask(ui().activeScreenIsGameTable, false) || GameFactory::currentGame != nullptr;
}

// ---------------------------------------------------------------- start-up and consent

void NatixAdvertsExtension::initAdvertsImpl() {
    state = State::STARTING;
    if (!ads().isPlatformSupported()) {
        ExtensionManager::log("NatixAdvertsExtension() platform NOT supported: ");
        return;
    }
    ads().setup();
    ads().events().addEventListener(
        pf::AdEvents::INITIALISED, [this](pf::Event&) { initialisedHandler(); }, owner_);
    ads().initialise();
}

void NatixAdvertsExtension::initialisedHandler() {
    ads().setRequestConfiguration(testDevices());
    auto& reg = Register::getInstance();
    if ((reg.getBoolean("passportUser") && reg.getBoolean("play_pass")) || !consent().isSupported()) {
        initAfterConsent(true);
        return;
    }
    ExtensionManager::log("consent getConsentStatus(): " + statusText(consent().consentStatus()));
    ExtensionManager::log("consent getConsentType():   " + consent().consentType());
    ExtensionManager::log(std::string("consent isConsentFormAvailable():   ") +
                          flag(consent().isConsentFormAvailable()));
    ump_updateConsent();
}

void NatixAdvertsExtension::ump_updateConsent() {
    if (!consent().isSupported()) return;
    state = State::CONSENT;
    ExtensionManager::log("ump_updateConsent()");
    pf::ConsentKit::RequestParameters p;
    p.debugGeographyEea = !DeviceID::isQuelmarDevice();
    p.testDeviceHashedIds = testDevices();
    // The consent service is told the user's real age state.
    p.tagForUnderAgeOfConsent = userUnderAge();
    consentListeners_ = std::make_unique<pf::Owner>();
    auto& ev = consent().events();
    ev.addEventListener(
        pf::ConsentKit::UPDATE_SUCCESS,
        [this](pf::Event&) {
            consentListeners_.reset();
            ump_loadForm();
        },
        *consentListeners_);
    ev.on<pf::ErrorEvent>(
        pf::ConsentKit::UPDATE_FAILURE,
        [this](pf::ErrorEvent& e) {
            ExtensionManager::log("consentInformation_updateFailureHandler() : [" +
                                  std::to_string(e.errorID()) + "] " + e.text());
            consentListeners_.reset();
            pf::EventLoop::current().schedule(
                1, [this] { initAfterConsent(false); }, owner_);
        },
        *consentListeners_);
    consent().requestUpdate(p);
}

void NatixAdvertsExtension::ump_loadForm() {
    if (!consent().isSupported()) return;
    ExtensionManager::log("ump_loadForm()");
    if (!consent().isConsentFormAvailable()) {
        ExtensionManager::log("ump_loadForm() No form available");
        initAfterConsent(true);
        return;
    }
    consentListeners_ = std::make_unique<pf::Owner>();
    auto& ev = consent().events();
    ev.addEventListener(
        pf::ConsentKit::FORM_LOADED,
        [this](pf::Event&) {
            consentListeners_.reset();
            ump_showForm();
        },
        *consentListeners_);
    ev.on<pf::ErrorEvent>(
        pf::ConsentKit::FORM_LOAD_FAILURE,
        [this](pf::ErrorEvent& e) {
            ExtensionManager::log("ump_loadFormFailureHandler() : [" + std::to_string(e.errorID()) + "] " +
                                  e.text());
            consentListeners_.reset();
            initAfterConsent(false);
        },
        *consentListeners_);
    consent().loadForm();
}

void NatixAdvertsExtension::ump_showForm() {
    if (!consent().isSupported()) return;
    ExtensionManager::log("ump_showForm()");
    if (!consent().isConsentFormAvailable() ||
        consent().consentStatus() != pf::ConsentKit::Status::REQUIRED) {
        ExtensionManager::log("ump_showForm() No form available");
        initAfterConsent(false);
        return;
    }
    consentListeners_ = std::make_unique<pf::Owner>();
    consent().events().addEventListener(
        pf::ConsentKit::FORM_DISMISSED,
        [this](pf::Event&) {
            consentListeners_.reset();
            ExtensionManager::log("consent getConsentStatus(): " + statusText(consent().consentStatus()) +
                                  " getConsentType(): " + consent().consentType());
            initAfterConsent(true);
        },
        *consentListeners_);
    consent().showForm();
}

bool NatixAdvertsExtension::consentGiven() {
    std::string purposes = pf::SharedPreferences::getString(pf::ConsentKit::PURPOSE_CONSENTS);
    if (purposes.empty()) {
        // No answer stored: consent counts only where the rules do not ask for it.
        return consent().isSupported() && consent().consentStatus() == pf::ConsentKit::Status::NOT_REQUIRED;
    }
    // Storing on the device (1) and personalised adverts (3 and 4).
    auto granted = [&purposes](size_t purpose) {
        return purposes.size() >= purpose && purposes[purpose - 1] == '1';
    };
    return granted(1) && granted(3) && granted(4);
}

bool NatixAdvertsExtension::userUnderAge() {
    auto u = DIVUUser::getInstance();
    return u && u->isUnderage;
}

void NatixAdvertsExtension::initAfterConsent(bool resetForm) {
    ads().events().on<pf::AdvertisingIdEvent>(
        pf::AdEvents::ADVERTISING_ID,
        [this](pf::AdvertisingIdEvent& e) {
            ExtensionManager::log("NatixAdvertsExtension.advertisingIdHandler");
            ExtensionManager::log("NatixAdvertsExtension: AdvertisingIdEvent, info.advertisingId: " +
                                  e.advertisingId);
            ExtensionManager::log(
                std::string("NatixAdvertsExtension: AdvertisingIdEvent, info.isLimitAdTrackingEnabled: ") +
                flag(e.isLimitAdTrackingEnabled));
            advertisingId = e.advertisingId;
            DeviceID::adsDeviceId = advertisingId;
        },
        owner_);
    advertisingId = ads().advertisingId();
    const bool given = consentGiven();
    pf::MediationKit::instance().vungleSetGdprStatus(given, "v1.0.0");
    std::string purposes = pf::SharedPreferences::getString(pf::ConsentKit::PURPOSE_CONSENTS);
    if ((purposes == "0" || purposes == "01111111111") && resetForm) {
        consent().resetConsent();
        if (consent().isSupported()) ump_updateConsent();
        return;
    }
    state = State::RUNNING;
    DeviceID::adsDeviceId = advertisingId;
    ExtensionManager::log("NatixAdvertsExtension(), advertisingId: " + advertisingId);
    initMediationNetworks();
    createAds();
    showAd();
    loadInterstititalToUseLater();
    pf::EventLoop::current().schedule(
        1, [this] { loadRewardedVideo(); }, owner_);
    if (!SoundMananger::isEnabled())
        pf::EventLoop::current().schedule(
            300, [this] { setAppMuted(true); }, owner_);
    int interval = RemoteConfigFirebase::getInt("CHECK_BANNER_INTERVAL", 0);
    if (interval > 0) {
        auto tick = std::make_shared<std::function<void()>>();
        *tick = [this, interval, tick] {
            checkBanner();
            pf::EventLoop::current().schedule(interval * 1000LL, *tick, owner_);
        };
        pf::EventLoop::current().schedule(interval * 1000LL, *tick, owner_);
    }
}

void NatixAdvertsExtension::initMediationNetworks() {
    try {
        auto& m = pf::MediationKit::instance();
        const bool given = consentGiven();
        if (m.unitySupported) m.unitySetConsent(given);
        if (m.appLovinSupported) {
            m.appLovinSetHasUserConsent(given);
            m.appLovinSetIsAgeRestrictedUser(userUnderAge());
        }
    } catch (const std::exception& e) {
        pf::trace(std::string("NatixAdvertsExtension.initMediationNetworks error: ") + e.what());
    }
}

pf::AdRequest NatixAdvertsExtension::createAdRequest() const {
    pf::AdRequest r;
    r.testDevices = testDevices();
    // Without consent the adverts stay non-personalised.
    if (!consentGiven()) r.extras.emplace_back("npa", "1");
    return r;
}

void NatixAdvertsExtension::paidHandler(const pf::AdPaidEvent& e) {
    EventAnalytics ev(PAID_EVENT);
    ev.params.put("valuemicros", static_cast<double>(e.valueMicros));
    ev.params.put("currency", e.currencyCode);
    ev.params.put("precision", e.precision);
    ev.params.put("adunitid", e.unitId);
    ev.params.put("network", e.adapterClassName);
    auto extra = [&e](const char* k) -> std::optional<std::string> {
        auto it = e.responseExtras.find(k);
        return it == e.responseExtras.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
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
        return ads().isSupported();
    } catch (const std::exception& e) {
        ExtensionManager::log(std::string("----> EXCEPTION: NatixAdvertsExtension.isSupported() ") +
                              e.what() + "\n" + Logger::stackTrace());
        return false;
    }
}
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

// ---------------------------------------------------------------- banners and the native advert

void NatixAdvertsExtension::showAdImpl(const std::optional<Rect>& customSize) {
    ExtensionManager::log(std::string("NatixAdversExtension.showAddImpl(), bannerVisible: ") +
                          flag(bannerVisible));
    createAndShowAdView(customSize);
}

void NatixAdvertsExtension::configureView(const std::shared_ptr<pf::AdBannerView>& view, bool inGame,
                                          const std::optional<Rect>& size) {
    view->setUnitId(getAdBannerUnitId(inGame));
    if (inGame && size)
        view->setAdSize(true, size->height);
    else
        view->setAdSize(false);
    std::weak_ptr<pf::AdBannerView> weak = view;
    view->addEventListener(pf::AdEvents::OPENED, [this](pf::Event&) { bannerOpenedHandler(); });
    view->addEventListener(pf::AdEvents::LOADED, [this](pf::Event&) { bannerLoadedHandler(); });
    view->on<pf::AdErrorEvent>(pf::AdEvents::ERROR,
                               [this](pf::AdErrorEvent& e) { bannerErrorHandler(e.code); });
    view->on<pf::AdPaidEvent>(pf::AdEvents::PAID, [this](pf::AdPaidEvent& e) { paidHandler(e); });
    if (inGame) {
        adInGameSize = view->adSize();
        adInGameIsDefaultSize = !size.has_value();
    }
    view->load(createAdRequest());
}

void NatixAdvertsExtension::createAndShowAdView(const std::optional<Rect>& customSize) {
    customBannerSize = customSize;
    const bool table = atTable();
    ExtensionManager::log(
        "NatixAdvertsExtension.createAndShowAdView size: " +
        (customSize ? std::to_string(static_cast<int>(customSize->height)) : std::string("default")) +
        " at table: " + flag(table));
    if (!table) {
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
            creatingAdView = true;
            ExtensionManager::log("NatixAdvertsExtension() creating adView");
            ads().createBannerView([this](std::shared_ptr<pf::AdBannerView> v) { initAdView(std::move(v)); });
        } else {
            ExtensionManager::log("NatixAdvertsExtension() reuse adView");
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
                [this](std::shared_ptr<pf::AdBannerView> v) { initInGameAdView(std::move(v)); });
        } else {
            const bool wantDefault = !customSize.has_value();
            const bool heightChanged =
                customSize && adInGameSize && customSize->height != adInGameSize->maxHeight;
            if (adInGameIsDefaultSize != wantDefault || heightChanged) {
                ExtensionManager::log(
                    std::string(
                        "NatixAdvertsExtension() creating adViewInGame due height change to default ") +
                    flag(wantDefault));
                clearAdViewInGame();
                ads().createBannerView(
                    [this](std::shared_ptr<pf::AdBannerView> v) { initInGameAdView(std::move(v)); });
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
    bannerVisible = true;
}

void NatixAdvertsExtension::initAdView(std::shared_ptr<pf::AdBannerView> view) {
    if (adView_) {
        ExtensionManager::log("NatixAdvertsExtension().initAdView() duplicating adView");
        clearAdView();
    }
    creatingAdView = false;
    adView_ = std::move(view);
    configureView(adView_, false, std::nullopt);
}

void NatixAdvertsExtension::initInGameAdView(std::shared_ptr<pf::AdBannerView> view) {
    if (adViewInGame_) {
        ExtensionManager::log("NatixAdvertsExtension().initInGameAdView() duplicating adViewInGame");
        clearAdViewInGame();
    }
    creatingAdViewInGame = false;
    adViewInGame_ = std::move(view);
    configureView(adViewInGame_, true, customBannerSize);
}

void NatixAdvertsExtension::clearAdView() {
    if (!adView_) return;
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

void NatixAdvertsExtension::clearNativeAdView() {
    if (nativeAd) nativeAd->removeAllEventListeners();
}

std::shared_ptr<pf::AdBannerView> NatixAdvertsExtension::getCurrentAdView() {
    if (atTable()) {
        if (adView_) adView_->hide();
        return adViewInGame_;
    }
    if (adViewInGame_) adViewInGame_->hide();
    return adView_;
}

void NatixAdvertsExtension::scheduleRefresh(int seconds) {
    refresh_.cancel();
    if (seconds > 0)
        refresh_ = pf::EventLoop::current().schedule(
            seconds * 1000LL, [this] { refreshBanner(); }, owner_);
}

void NatixAdvertsExtension::showAdAPI() {
    try {
        auto view = getCurrentAdView();
        if (view && globalBannerEnabled) {
            double t = now();
            bool shown = view->show();
            ExtensionManager::log(std::string("NatixAdvertsExtension.showAdAPI(), wasShown: ") + flag(shown) +
                                      ", time: " + std::to_string(static_cast<long long>(now() - t)),
                                  true);
            int refresh = RemoteConfigFirebase::getInt("REFRESH_TIME_BANNER_AD", 15);
            if (refresh > 0) scheduleRefresh(refresh);
        }
    } catch (const std::exception& e) {
        ExtensionManager::log(std::string("NatixAdvertsExtension.showAdAPI error: ") + e.what() + "\n" +
                              Logger::stackTrace());
    }
}

std::optional<AdvertsExtension::Rect> NatixAdvertsExtension::getBannerDimension() {
    const bool table = atTable();
    auto view = table ? adViewInGame_ : adView_;
    if (!view) {
        vlog("NatixAdvertsExtension.getBannerDimension() RETURN NULL");
        return std::nullopt;
    }
    const auto& s = view->adSize();
    double h =
        table ? s.heightInPixels : std::min<double>(MAX_HEIGHT_BANNER, std::max(s.heightInPixels, s.height));
    return Rect{0, 0, s.widthInPixels, h};
}

void NatixAdvertsExtension::refreshBanner() {
    refresh_.cancel();
    const bool alternate = RemoteConfigFirebase::isConfEnabled("ALTERNATE_BANNER_TYPE", false);
    if (nativeAd) {
        if (globalBannerEnabled) {
            clearNativeAdView();
            nativeAd->destroy();
            nativeAd.reset();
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
    const bool tableOpen = GameFactory::currentGame != nullptr;
    auto view = tableOpen ? adViewInGame_ : adView_;
    ExtensionManager::log(std::string("NatixAdvertsExtension() refreshBanner ") + (view ? "view" : "null") +
                          " - " + flag(tableOpen));
    if (view && globalBannerEnabled && !(customBannerSize && alternate)) {
        if (tableOpen && ScreenServices::ask(ui().maxH, 640, 0.0) - 1137 > 120) {
            ScreenServices::run(ui().showBannerAd);
        } else {
            ExtensionManager::log("NatixAdvertsExtension - force refresh banner", true);
            view->load(createAdRequest());
            view->show();
        }
        int next = RemoteConfigFirebase::getInt("REFRESH_TIME_NATIVE_AD", 25);
        if (next > 0) scheduleRefresh(next);
        return;
    }
    std::optional<Rect> remembered = customBannerSize;
    destroyAd();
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
    nativeBannerSize = size;
    if (!nativeAd) {
        nativeAd = ads().createNativeAd(getNativeAdBannerUnitId());
        nativeAd->addEventListener(pf::AdEvents::LOADED, [this](pf::Event&) { nativeAdLoadedHandler(); });
        nativeAd->on<pf::AdErrorEvent>(
            pf::AdEvents::ERROR, [this](pf::AdErrorEvent& e) { nativeAdErrorHandler(e.code, e.message); });
        nativeAd->addEventListener(pf::AdEvents::CLOSED,
                                   [](pf::Event&) { vlog("AdvertsExtension.nativeAdClosedHandler"); });
        nativeAd->on<pf::AdPaidEvent>(pf::AdEvents::PAID, [this](pf::AdPaidEvent& e) { paidHandler(e); });
    }
    nativeAd->load(createAdRequest());
}

void NatixAdvertsExtension::nativeAdLoadedHandler() {
    if (!nativeAd) return;
    if (!globalBannerEnabled) {
        vlog("AdvertsExtension.nativeAdLoadedHandler, globalBannerEnabled = false. Will destroy native ad");
        clearNativeAdView();
        nativeAd->destroy();
        nativeAd.reset();
        return;
    }
    ExtensionManager::log("nativeAdLoadedHandler with matchmaking screen");
    if (landscape() && ScreenServices::ask(ui().activeScreenIsGameTable, false) &&
        !ScreenServices::ask(ui().matchmakingShown, false)) {
        pf::trace("skip banner inside landscape game");
        return;
    }
    std::string templ = RemoteConfigFirebase::getString("GAMESCREEN_NATIVE_AD_TEMPLATE", "SMALL");
    for (auto& c : templ) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const Rect r = nativeBannerSize.value_or(Rect{});
    const bool small = r.x == 0 && r.y > 0 && !landscape() && templ == "SMALL";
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
    bool ultraWide = !landscape() && ScreenServices::ask(ui().maxH, 640, 0.0) - 1137 > 2;
    if (ultraWide && nativeAd) {
        clearNativeAdView();
        nativeAd->destroy();
        nativeAd.reset();
        lastTimeAdShown = 0;
        showAd();
    }
}

void NatixAdvertsExtension::bannerErrorHandler(int code) {
    vlog("----> EXCEPTION: AdvertsExtension.bannerErrorHandler(), e: " + std::to_string(code));
    bannerVisible = false;
    if (customBannerSize && !nativeAd) {
        ExtensionManager::log("NatixAdvertsExtension.bannerErrorHandler() tryagain: " + std::to_string(code));
        std::optional<Rect> retry = errorCount == 0 ? customBannerSize : std::nullopt;
        destroyAd();
        ++errorCount;
        int64_t delay = std::min(errorCount, 5) * 1000LL;
        pf::EventLoop::current().schedule(
            delay, [this, retry] { showAd(retry); }, owner_);
    }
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
            if (force && !GameFactory::currentGame) clearAdView();
        }
        if (adViewInGame_) adViewInGame_->hide();
        bannerVisibleInGame = false;
        bannerVisibleOutOfGame = false;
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

void NatixAdvertsExtension::checkBanner() {
    if (!globalBannerEnabled) return;
    if (bannerVisible || isNativeBannerVisible() || interstitialVisible) return;
    if (nativeAd) return;
    if (now() - lastTimeAdShown < 15000) return;
    const bool tableOpen = GameFactory::currentGame != nullptr;
    if (landscape() && tableOpen) return;
    if (tableOpen)
        ScreenServices::run(ui().showBannerAd);
    else
        showAd();
}

// ---------------------------------------------------------------- full-screen adverts

void NatixAdvertsExtension::createAds() {
    if (isInterstititalSupported() && !interstitial) {
        interstitial = ads().createInterstitial(getAdinterstititalUnitId());
        wireInterstitial();
    }
    if (RemoteConfigFirebase::isConfEnabled("SHOW_REWARDED_INTERSTITIAL_ENABLED_FINAL_SCREEN", false) &&
        isRewardedInterstititalSupported() && !rewardedInterstitial) {
        rewardedInterstitial = ads().createRewardedInterstitial(getRewardedAdinterstititalUnitId());
        wireRewardedInterstitial();
        rewardedInterstitial->load(createAdRequest());
    }
    if (isRewardedSupported()) {
        if (rewardedVideoAd) {
            ExtensionManager::log("NatixAdvertsExtension.initAdvertsImpl(): reward already exists");
        } else {
            rewardedVideoAd = ads().createRewarded(getAdRewardedUnitId());
            wireRewardedVideo();
        }
    }
}

void NatixAdvertsExtension::wireInterstitial() {
    auto& i = *interstitial;
    i.addEventListener(
        pf::AdEvents::LOADED, [this](pf::Event&) { interstititalLoadedHandler(); }, owner_);
    i.on<pf::AdErrorEvent>(
        pf::AdEvents::ERROR,
        [this](pf::AdErrorEvent& e) {
            vlog("interstititalErrorHandler(), errInfo: " + std::to_string(e.code) + " " + e.message);
            interstitialVisible = false;
            EventAnalytics ev("InterstitialAdEvent.ERROR");
            ev.params.put("errorCode", e.code);
            ExtensionManager::getAnalytics().trackEventObject(ev);
        },
        owner_);
    i.addEventListener(
        pf::AdEvents::SHOWN, [this](pf::Event&) { interestitialOpenedHandler(); }, owner_);
    i.addEventListener(
        pf::AdEvents::FAILED_TO_SHOW, [this](pf::Event&) { interestitialClosedHandler(); }, owner_);
    i.addEventListener(
        pf::AdEvents::DISMISSED, [this](pf::Event&) { interestitialClosedHandler(); }, owner_);
    i.on<pf::AdPaidEvent>(
        pf::AdEvents::PAID, [this](pf::AdPaidEvent& e) { paidHandler(e); }, owner_);
}

void NatixAdvertsExtension::wireRewardedInterstitial() {
    auto& r = *rewardedInterstitial;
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

void NatixAdvertsExtension::wireRewardedVideo() {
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
    r.addEventListener(
        pf::AdEvents::FAILED_TO_SHOW, [this](pf::Event&) { rewardedCloseHandler(); }, owner_);
    r.on<pf::AdPaidEvent>(
        pf::AdEvents::PAID, [this](pf::AdPaidEvent& e) { paidHandler(e); }, owner_);
}

bool NatixAdvertsExtension::isInterstitialReadyImpl() {
    if (interstitial && interstitial->isLoaded()) {
        ExtensionManager::log("NatixAdvertsExtension: interstitial.isLoaded = true");
        return true;
    }
    return false;
}

void NatixAdvertsExtension::loadInterestitialToUseLaterImpl(bool) {
    double t = now();
    if (!interstitial) {
        ExtensionManager::log("NatixAdvertsExtension.loadInterestialToUseLaterImpl, interstitial = null");
        return;
    }
    if (interstitial->isLoading() || interstitial->isLoaded()) return;
    std::string unit = getAdinterstititalUnitId();
    if (interstitial->unitId() != unit) interstitial->setUnitId(unit);
    interstitial->load(createAdRequest());
    ExtensionManager::log("NatixAdvertsExtension.loadInterestialToUseLaterImpl took " +
                          std::to_string(static_cast<long long>(now() - t)) + "ms");
}

void NatixAdvertsExtension::showAdInterestitialImpl() {
    double t = now();
    ExtensionManager::log("NatixAdvertsExtension.showAdInterestialImpl()", true);
    if (rewardedVideoVisible && now() - lastRewardShowTime < REWARD_VISIBLE_SKIP_MS) {
        pf::trace("NatixAdvertsExtension.showAdInterestialImpl skip due reward visible");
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
        interstitial->setUnitId(getAdinterstititalUnitId());
    } else if (isInterstititalSupported()) {
        interstitial = ads().createInterstitial(getAdinterstititalUnitId());
        wireInterstitial();
    }
    pf::EventLoop::current().schedule(
        1000, [this] { loadInterstititalToUseLater(); }, owner_);
}

bool NatixAdvertsExtension::isRewardedInterstitialReadyImpl() {
    return rewardedInterstitial && rewardedInterstitial->isLoaded();
}

void NatixAdvertsExtension::showRewardedInterestitialImpl() {
    ExtensionManager::log("NatixAdvertsExtension.showRewardInterestitialImpl()");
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
        rewardedInterstitial->load(createAdRequest());
    }
}

void NatixAdvertsExtension::loadRewardedVideoImpl(const std::string& androidId, const std::string&) {
    try {
        ExtensionManager::log("NatixAdvertsExtension.loadRewardedVideoImpl() " + androidId);
        if (rewardedVideoAd) {
            if (!rewardedVideoAd->isLoaded()) rewardedVideoAd->load(createAdRequest());
        } else {
            ExtensionManager::log("NatixAdvertsExtension.loadRewardedVideoImpl(), rewardedVideoAd == null");
            lastRewardVideoLoadRequest = 0;
        }
        if (auto* c = DIVUSharedController::getInstance()) {
            c->get(
                TODAY_AD_GAIN,
                [this](const pf::Value& gain) {
                    double g = gain.toNumber();
                    rewardedLimited = g > 0 && rewardValue() + g >=
                                                   RemoteConfigFirebase::getInt("REWARD_DAILY_LIMIT", 10000);
                },
                GAIN_CACHE_MS, nullptr, true);
        }
    } catch (const std::exception& e) {
        ExtensionManager::log(std::string("NatixAdvertsExtension.loadRewardedVideoImpl error: ") + e.what() +
                              "\n" + Logger::stackTrace());
    }
}

void NatixAdvertsExtension::rewardedLoadedHandler() {
    ExtensionManager::log("NatixAdvertsExtension.rewardedLoadedHandler()");
    rewardedVideoReady = true;
    if (rewardedLimited) {
        pf::trace("rewardedLimited");
        return;
    }
    if (!watchVideo) {
        ExtensionManager::log(
            "----> EXCEPTION: NatixAdvertsExtension.rewardedLoadedHandler(), e: no video button\n" +
            Logger::stackTrace());
        return;
    }
    watchVideo->onAdPlayable();
}

bool NatixAdvertsExtension::isRewardedVideoReady() {
    ExtensionManager::log(std::string("NatixAdvertsExtension.isRewardedVideoReady, rewardedVideoReady: ") +
                          flag(rewardedVideoReady));
    if (rewardedLimited) return false;
    auto u = DIVUUser::getInstance();
    if (DIVUUser::isLogged() && u && u->playPass) {
        ExtensionManager::log("NatixAdvertsExtension.isRewardedVideoReady, user has play pass");
        return false;
    }
    if (Register::getInstance().getBoolean("play_pass")) {
        ExtensionManager::log("NatixAdvertsExtension.isRewardedVideoReady, user has play pass (register)");
        return false;
    }
    return rewardedVideoAd && rewardedVideoAd->isLoaded();
}

void NatixAdvertsExtension::showRewardedVideo(const std::string& buttonLocation,
                                              std::function<void()> callback) {
    ExtensionManager::log("NatixAdvertsExtension.showRewardedVideo() " + buttonLocation);
    try {
        if (!isRewardedSupported()) {
            ExtensionManager::log("AdvertsExtension.showRewardedVideo(), rewardedVideo not supported");
            return;
        }
        if (RemoteConfigFirebase::getString("SHOW_REWARDED_VIDEO", "true") == "false") {
            vlog("skip show Rewarded video due SHOW_REWARDED_VIDEO disabled");
            return;
        }
        if (!buttonLocation.empty()) {
            EventAnalytics e("rewarded_ad");
            e.params.put("location", buttonLocation);
            ExtensionManager::getAnalytics().trackEventObject(e);
        }
        if (rewardedVideoAd && rewardedVideoAd->isLoaded()) {
            double t = now();
            bool shown = rewardedVideoAd->show();
            if (shown && callback) rewardedVideoCallback = std::move(callback);
            rewardedVideoReady = false;
            rewardedVideoVisible = shown;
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
        ScreenServices::run(ui().removeSimpleLoading);
        if (watchVideo) watchVideo->visible = false;
    } catch (const std::exception& e) {
        ExtensionManager::log(std::string("NatixAdvertsExtension.rewardedOpenedHandler error: ") + e.what());
    }
}

void NatixAdvertsExtension::rewardHandler() {
    const int value = rewardValue();
    auto& reg = Register::getInstance();
    reg.setValue("lastVideoReward", value);
    reg.save();
    choosePhotoVideoWatched = false;
    loadGameRewardWatched = false;
    subscriptionWatched = false;
    if (rewardedVideoCallback) {
        auto cb = std::move(rewardedVideoCallback);
        rewardedVideoCallback = nullptr;
        cb();
        return;
    }
    auto w = watchVideo;
    if (!w) {
        ExtensionManager::log("NatixAdvertsExtension.rewardHandler without a video button");
        return;
    }
    if (w->isChoosePhotoVideo) {
        choosePhotoVideoWatched = true;
        w->isChoosePhotoVideo = false;
    } else if (w->isLoadGameReward) {
        loadGameRewardWatched = true;
    } else if (w->isSubscriptionReward) {
        subscriptionWatched = true;
        w->isSubscriptionReward = false;
    } else if (w->rankeadaProPlayGame > 0) {
        if (auto* c = DIVUSharedController::getInstance())
            c->propagateMethodCallback(
                AD_VIEWED, [this](const pf::Value&) { playGameAfterVideo(); }, pf::List{value});
    } else if (WatchVideoButton::forceNextRewardValue > 0) {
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
    if (!w) return;
    if (ScreenServices::ask(ui().enterRankeadaProLevel, false,
                            "RANKEADAPRO_" + std::to_string(w->rankeadaProPlayGame)))
        w->rankeadaProPlayGame = 0;
}

void NatixAdvertsExtension::rewardedCloseHandler() {
    rewardedVideoVisible = false;
    loadRewardedVideo();
    if (watchVideo) watchVideo->isTreinoPremiado = false;
    WatchVideoButton::forceNextRewardValue = 0;
    if (ScreenServices::ask(ui().dailyMissionOpen, false)) ScreenServices::run(ui().resetMissionScreen);
    rewardedVideoCallback = nullptr;
    if (choosePhotoVideoWatched) {
        if (ScreenServices::ask(ui().badDevice, false))
            pf::EventLoop::current().schedule(
                1000, [this] { loadImage(); }, owner_);
        else
            loadImage();
    } else if (loadGameRewardWatched) {
        loadGameRewardWatched = false;
        ScreenServices::ask(ui().playWithBotsLoad, false);
    } else if (subscriptionWatched) {
        ScreenServices::run(ui().subscribeRewarded);
        subscriptionWatched = false;
    }
}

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
    rewardedVideoCallback = nullptr;
}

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
    rewardedVideoAd->addEventListener(
        pf::AdEvents::DISMISSED, [l](pf::Event&) { l(); }, owner_);
}

}  // namespace zt
