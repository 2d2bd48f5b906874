#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "extension/RemoveBannerButton.h"
#include "platform/loop/Owner.h"
#include "platform/native/AdEvents.h"

namespace zt {

class WatchVideoButton;

/// The advert service: every rule on when and where banners, native
/// adverts, interstitials and rewarded adverts may appear, and the state all
/// formats share. The network work is left to operations that do nothing
/// here; the adapter (NatixAdvertsExtension) fills them.
class AdvertsExtension {
  public:
    using Rect = pf::AdRect;
    /// The banner spacer ("GrayLine"): a measure of the banner strip in design units, never shown.
    struct GrayLine {
        double width = 640;
        double height = 0;
        double y = 0;
        bool visible = false;
        bool onStage = false;
    };

    static constexpr double TIME_TO_WAIT_TO_SHOW_AD = 100;
    static constexpr int64_t REWARD_LOAD_WAIT_MS = 10000;
    static constexpr int64_t ORIENTATION_DELAY_MS = 3300;
    static constexpr int GAIN_CACHE_MS = 86400000;
    static constexpr const char* TODAY_AD_GAIN = "MobileLoginHandler.getTodayAdGain";

    static std::shared_ptr<RemoveBannerButton> closeButton;
    static double lastTimeAdShown;
    static double lastRewardVideoLoadRequest;
    static int MAX_HEIGHT_BANNER;
    /// The floating rewarded-video button, set up by the screens at start-up.
    static std::shared_ptr<WatchVideoButton> watchVideo;

    AdvertsExtension();
    virtual ~AdvertsExtension();
    AdvertsExtension(const AdvertsExtension&) = delete;
    AdvertsExtension& operator=(const AdvertsExtension&) = delete;

    /// The end of construction: the after-open mark of the frequency cap, then initAdvertsImpl().
    void init();

    // Class-wide rules.
    static bool isSubscriber();
    static bool dontHavePassport() { return !isSubscriber(); }
    static bool canShowAdInGame() { return !isSubscriber(); }
    static bool canShowAdOnCurrentScreen();
    static void removeCloseButton();
    static void setLastTimeAdShownToNOW();
    /// Forgets the class-wide state (tests).
    static void resetClassState();

    // Banners and native adverts.
    bool canShowAd();
    void showAd(std::optional<Rect> customSize = std::nullopt);
    void destroyAd(bool force = false);
    void setGlobalBannerEnabled(bool enabled);
    bool isGlobalBannerEnabled() const { return globalBannerEnabled; }
    void showNativeAd(const Rect& size);
    bool isNativeAdSupported(bool inGame = true);
    bool isBannerVisible() const { return bannerVisible; }
    void bannerLoadedHandler();
    void bannerOpenedHandler();

    // Full-screen adverts.
    void interestialOnCloseCallBack(std::function<void()> callback);
    bool isCloseCallbackPending() const { return static_cast<bool>(callBackFunction); }
    void onCloseInterestial();
    bool showAdInterestitial(bool inGame = false);
    bool showRewardedInterstitial();
    bool canShowRewardedInterstitial();
    void loadInterstititalToUseLater(bool inGame = false);
    bool isInterstitialVisible() const { return interstitialVisible; }
    void loadRewardedVideo(bool forceLoad = false);
    /// Shows a rewarded video whose reward resumes the saved training match once it closes. The
    /// service keeps that purpose itself, so the road needs no floating button. False when no
    /// video went on screen: the caller then loads the match without one.
    bool showLoadGameVideo(const std::string& buttonLocation);
    /// Whether a load-game video was asked for since the last training start; clears the mark.
    bool takeLoadGameVideo();
    void interstititalLoadedHandler();
    void interestitialOpenedHandler();
    void interestitialClosedHandler();
    void interestitialLeftApplicationHandler() {}
    /// The frequency cap shared by interstitials and rewarded interstitials refuses now.
    bool frequencyCapRefuses();

    // Unit ids (the network's published test units outside production).
    std::string getAdBannerUnitId(bool inGame);
    std::string getNativeAdBannerUnitId(bool inGame = true);
    std::string getAdinterstititalUnitId();
    std::string getRewardedAdinterstititalUnitId();
    std::string getAdRewardedUnitId();

    // The adapter's operations; here they do nothing.
    virtual void initAdvertsImpl() {}
    virtual void showAdAPI() {}
    virtual void showAdImpl(const std::optional<Rect>&) {}
    virtual void showNativeAdImpl(const Rect&) {}
    virtual std::optional<Rect> getBannerDimension() { return std::nullopt; }
    virtual bool isSupported() { return false; }
    virtual bool isRewardedSupported() { return false; }
    virtual bool isRewardedInterstititalSupported() { return false; }
    virtual bool isInterstititalSupported() { return false; }
    virtual void showAdInterestitialImpl() {}
    virtual void showRewardedInterestitialImpl() {}
    virtual void loadInterestitialToUseLaterImpl(bool) {}
    virtual bool isRewardedInterstitialReadyImpl() { return false; }
    virtual bool isInterstitialReadyImpl() { return false; }
    /// An interstitial of the adapter is on the screen now.
    virtual bool isInterstitialOnScreenImpl() { return false; }
    virtual bool isNativeBannerVisible() { return false; }
    virtual void destroyAdImpl(bool) {}
    virtual void loadRewardedVideoImpl(const std::string&, const std::string&) {}
    virtual void setAppMuted(bool) {}
    virtual void showRewardedVideo(const std::string&, std::function<void()>) {}
    virtual void addVideoStartedListener(std::function<void()>) {}
    virtual void addVideoRewardedListener(std::function<void()>) {}
    virtual void addVideoClosedListener(std::function<void()>) {}
    virtual bool isRewardedVideoReady() { return false; }
    virtual bool isRewardedVideoOnScreen() { return false; }
    virtual void recreateInterstitial() {}
    virtual void showAdInspector() {}

    // Shared state (the adapter reads and writes it).
    bool globalBannerEnabled = true;
    bool bannerVisible = false;
    bool bannerVisibleInGame = false;
    bool bannerVisibleOutOfGame = false;
    std::optional<Rect> customBannerSize;
    bool interstitialVisible = false;
    double lastInsterstitialShow = 0;
    std::function<void()> callBackFunction;
    /// The next rewarded video resumes the saved training match (kept until the next training start).
    bool loadGameVideoAsked = false;
    std::unique_ptr<GrayLine> grayline;
    std::string admobAndroid, admobInGameAndroid, admobAndroidinterstitital,
        admobAndroidRewardedInterstitital, admobAndroidRewards;

    /// The runtime clock, in ms since the app started.
    static double now();

  protected:
    /// The shared tail of both full-screen adverts: readiness, the frequency cap, then show.
    bool showFullScreenAd(const std::function<bool()>& ready, const std::function<void()>& show);
    void checkCloseButton(const Rect& d);
    bool tableContext();
    void clearCallback() { callBackFunction = nullptr; }
    pf::Owner owner_;
};

}  // namespace zt
