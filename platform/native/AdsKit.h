#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/loop/EventDispatcher.h"
#include "platform/loop/Owner.h"
#include "platform/native/AdEvents.h"

namespace pf {

class AdBannerView;
class AdPresenter;
class FullScreenAd;
class NativeAd;

/// The advertising service stand-in: support flags, start-up answered by
/// "initialised", the advertising id (made once and kept in the kit's
/// file), the advert volume, the inspector and the factories of advert
/// objects. Its options come from "ads.json" and tests may change them.
class AdsKit {
  public:
    struct Options {
        bool supported = true;
        bool admobSupported = true;
        bool interstitialSupported = true;
        bool rewardedSupported = true;
        bool rewardedInterstitialSupported = true;
        int loadDelayMs = 1000;
        int initDelayMs = 100;
        bool failBanner = false;
        bool failInterstitial = false;
        bool failRewarded = false;
        bool failNative = false;
        double stageWidth = 1137;
        double stageHeight = 640;
        double bannerWidth = 728;
        double bannerHeight = 90;
        double inlineBannerHeight = 250;
        int64_t paidMicros = 1500;
        std::string currency = "USD";
        std::string adapter = "com.google.ads.mediation.admob.AdMobAdapter";
        std::map<std::string, std::string> responseExtras{{"mediation_group_name", "desktop"}};
        int rewardAmount = 1;
        double showSeconds = 5;
        bool limitAdTracking = false;
    };

    static AdsKit& instance();
    /// Forgets the kit (tests); the next use reads its file again.
    static void reset();

    Options options;

    bool isSupported() const { return options.supported; }
    bool isPlatformSupported() const { return options.admobSupported; }
    void setup();
    /// Answers "initialised" on the events dispatcher after a short delay.
    void initialise();
    EventDispatcher& events() { return events_; }
    void setRequestConfiguration(std::vector<std::string> testDevices) {
        testDevices_ = std::move(testDevices);
    }
    const std::vector<std::string>& requestTestDevices() const { return testDevices_; }

    std::string advertisingId();
    /// Sends the advertising-id event on a later turn.
    void requestAdvertisingId();

    void setAppVolume(double v) { appVolume_ = v; }
    double appVolume() const { return appVolume_; }
    void openAdInspector();
    int inspectorOpened() const { return inspectorOpened_; }

    /// Hands a new banner view to the callback on a later turn, unless the caller has gone by then.
    void createBannerView(OwnerRef caller, std::function<void(std::shared_ptr<AdBannerView>)> callback);
    std::shared_ptr<FullScreenAd> createInterstitial(const std::string& unitId);
    std::shared_ptr<FullScreenAd> createRewarded(const std::string& unitId);
    std::shared_ptr<FullScreenAd> createRewardedInterstitial(const std::string& unitId);
    std::shared_ptr<NativeAd> createNativeAd(const std::string& unitId);
    int bannerViewsCreated() const { return bannerViews_; }
    /// The views made and handed to callers that were still there.
    int bannerViewsHandedOver() const { return bannerViewsHanded_; }

    AdPresenter& presenter();
    void setPresenter(std::shared_ptr<AdPresenter> p) { presenter_ = std::move(p); }

    /// An impression was made: the object sends its paid event.
    void sendPaid(EventDispatcher& object, const std::string& unitId);

  private:
    AdsKit();
    void readSettings();

    EventDispatcher events_;
    std::vector<std::string> testDevices_;
    std::string advertisingId_;
    double appVolume_ = 1;
    int inspectorOpened_ = 0;
    int bannerViews_ = 0;
    int bannerViewsHanded_ = 0;
    std::shared_ptr<AdPresenter> presenter_;
    Owner owner_;
};

}  // namespace pf
