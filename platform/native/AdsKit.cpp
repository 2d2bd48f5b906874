/*
 * Holds the advert service's one shared instance: its options, the advertising id, the presenter
 * and the factories for advert objects. Settings are read once, in the constructor, so a changed
 * file counts only after reset() and a new instance(). Initialisation, id requests and banner
 * creation answer later from the event loop, in tasks tied to owner_, while the other factories
 * return their object at once.
 */
#include "platform/native/AdsKit.h"

#include <random>

#include "platform/loop/EventLoop.h"
#include "platform/loop/Trace.h"
#include "platform/native/AdBannerView.h"
#include "platform/native/AdPresenter.h"
#include "platform/native/FullScreenAd.h"
#include "platform/native/NativeAd.h"
#include "platform/native/NativeSettings.h"

namespace pf {

namespace {
std::unique_ptr<AdsKit>& adsKitSlot() {
    static std::unique_ptr<AdsKit> k;
    return k;
}
std::string makeUuid() {
    std::random_device rd;
    std::mt19937_64 g(rd());
    const char* hex = "0123456789abcdef";
    std::string out;
    for (int i = 0; i < 32; ++i) {
        // Hyphens go in before digits 8, 12, 16 and 20, which gives groups of 8, 4, 4, 4 and 12
        // digits, 36 characters in all.
        if (i == 8 || i == 12 || i == 16 || i == 20) out += '-';
        out += hex[g() & 15];
    }
    return out;
}
}  // namespace

AdsKit& AdsKit::instance() {
    // The slot is still empty while the constructor runs, so nothing the constructor calls may
    // call instance(), or it would start building another kit.
    if (!adsKitSlot()) adsKitSlot().reset(new AdsKit());
    return *adsKitSlot();
}

void AdsKit::reset() {
    adsKitSlot().reset();
}

AdsKit::AdsKit() {
    readSettings();
}

void AdsKit::readSettings() {
    auto j = NativeSettings::read("ads");
    using S = NativeSettings;
    // Each option passes its present value as the fallback, so a key left out of the settings
    // keeps the default.
    auto& o = options;
    o.supported = S::flag(j, "supported", o.supported);
    o.admobSupported = S::flag(j, "admobSupported", o.admobSupported);
    o.interstitialSupported = S::flag(j, "interstitialSupported", o.interstitialSupported);
    o.rewardedSupported = S::flag(j, "rewardedSupported", o.rewardedSupported);
    o.rewardedInterstitialSupported =
        S::flag(j, "rewardedInterstitialSupported", o.rewardedInterstitialSupported);
    o.loadDelayMs = static_cast<int>(S::number(j, "loadDelayMs", o.loadDelayMs));
    o.failBanner = S::flag(j, "failBanner", o.failBanner);
    o.failInterstitial = S::flag(j, "failInterstitial", o.failInterstitial);
    o.failRewarded = S::flag(j, "failRewarded", o.failRewarded);
    o.failNative = S::flag(j, "failNative", o.failNative);
    o.bannerHeight = S::number(j, "bannerHeight", o.bannerHeight);
    o.showSeconds = S::number(j, "showSeconds", o.showSeconds);
    o.rewardAmount = static_cast<int>(S::number(j, "rewardAmount", o.rewardAmount));
    // Has no fallback: an empty id makes advertisingId() create one when it is first asked for.
    advertisingId_ = S::text(j, "advertisingId");
}

void AdsKit::setup() {
    trace("[advert] service set up for the desktop stand-in", TraceLevel::Detail);
}

void AdsKit::initialise() {
    EventLoop::current().schedule(
        options.initDelayMs, [this] { events_.dispatchEvent(AdEvents::INITIALISED); }, owner_);
}

std::string AdsKit::advertisingId() {
    if (advertisingId_.empty()) {
        // Made once per installation, as a device's advertising id is.
        advertisingId_ = makeUuid();
        // Reads the settings again and changes one key, so that writing them back keeps the other
        // entries.
        auto j = NativeSettings::read("ads");
        j["advertisingId"] = advertisingId_;
        NativeSettings::write("ads", j);
    }
    return advertisingId_;
}

void AdsKit::requestAdvertisingId() {
    EventLoop::current().post(
        [this] {
            // The id is fetched when the task runs, so the first request may also create it and
            // write the settings.
            AdvertisingIdEvent e(advertisingId(), options.limitAdTracking);
            events_.dispatchEvent(e);
        },
        owner_);
}

void AdsKit::openAdInspector() {
    ++inspectorOpened_;
    trace("[advert] ad inspector opened", TraceLevel::Detail);
}

void AdsKit::createBannerView(OwnerRef caller, std::function<void(std::shared_ptr<AdBannerView>)> callback) {
    // Counts requests, while bannerViewsHanded_ counts views delivered; the two differ by the
    // requests still waiting or dropped.
    ++bannerViews_;
    // The kit outlives its callers: a caller that went meanwhile gets nothing.
    EventLoop::current().post(
        [this, caller, callback] {
            // Tested when the task runs, because the caller may go between the request and the
            // callback.
            if (!caller.alive()) return;
            ++bannerViewsHanded_;
            callback(std::make_shared<AdBannerView>());
        },
        owner_);
}

std::shared_ptr<FullScreenAd> AdsKit::createInterstitial(const std::string& unitId) {
    // The kit keeps no pointer to the adverts it makes, so the caller's shared pointer decides how
    // long one lives.
    return std::make_shared<FullScreenAd>(FullScreenAd::Kind::INTERSTITIAL, unitId);
}
std::shared_ptr<FullScreenAd> AdsKit::createRewarded(const std::string& unitId) {
    return std::make_shared<FullScreenAd>(FullScreenAd::Kind::REWARDED, unitId);
}
std::shared_ptr<FullScreenAd> AdsKit::createRewardedInterstitial(const std::string& unitId) {
    return std::make_shared<FullScreenAd>(FullScreenAd::Kind::REWARDED_INTERSTITIAL, unitId);
}
std::shared_ptr<NativeAd> AdsKit::createNativeAd(const std::string& unitId) {
    return std::make_shared<NativeAd>(unitId);
}

AdPresenter& AdsKit::presenter() {
    // The default is built only when a presenter is first needed and none is in place.
    if (!presenter_) presenter_ = std::make_shared<AdPresenter>();
    return *presenter_;
}

void AdsKit::sendPaid(EventDispatcher& object, const std::string& unitId) {
    AdPaidEvent e;
    e.valueMicros = options.paidMicros;
    e.currencyCode = options.currency;
    e.precision = 1;
    e.adapterClassName = options.adapter;
    e.responseExtras = options.responseExtras;
    e.unitId = unitId;
    // Dispatches at once on the given object, with the event on the stack; a caller that wants it
    // later must post the call, as AdBannerView::show does.
    object.dispatchEvent(e);
}

}  // namespace pf
