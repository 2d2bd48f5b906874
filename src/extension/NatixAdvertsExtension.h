/*
 * Holds the state that ties banners, the native advert and full-screen adverts to one adapter. A
 * banner request goes from showAdImpl() to createAndShowAdView(), which reuses a view or asks the
 * kit for one; the kit's callback then passes the new view through an init method to
 * configureView(), where it is wired and loaded. The native advert takes its own path from
 * showNativeAdImpl() to its loaded handler. Both kinds share the refresh timer, whose expiry runs
 * refreshBanner().
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "extension/AdvertsExtension.h"
#include "platform/loop/EventLoop.h"
#include "platform/native/AdBannerView.h"

namespace pf {
// Forward declarations are enough here because the class holds these only through shared pointers
// or takes them by reference. Sources that call into them include the full headers.
class FullScreenAd;
class NativeAd;
class AdPaidEvent;
}  // namespace pf

namespace zt {

/// The advert network adapter: start-up, consent and mediation; banner
/// views and the native advert; interstitials, rewarded interstitials and
/// rewarded videos with their reward dispatch. The mediation networks and
/// the ad requests follow the user's real consent and age state.
class NatixAdvertsExtension : public AdvertsExtension {
  public:
    enum class State { STARTING, CONSENT, RUNNING };
    static constexpr const char* PAID_EVENT = "paid_ad_impression";
    static constexpr const char* AD_VIEWED = "MobileLoginHandler.onAdViwed";
    static constexpr int64_t REWARD_VISIBLE_SKIP_MS = 10000;

    /// Makes the adapter and starts it.
    static std::shared_ptr<NatixAdvertsExtension> create();
    NatixAdvertsExtension();
    ~NatixAdvertsExtension() override;

    // Start-up, consent and mediation.
    void initAdvertsImpl() override;
    void initialisedHandler();
    void ump_updateConsent();
    void ump_loadForm();
    void ump_showForm();
    void initAfterConsent(bool resetForm = true);
    /// The user's answer allows personalised adverts (or the consent rules do not apply).
    static bool consentGiven();
    static bool userUnderAge();
    pf::AdRequest createAdRequest() const;
    // Wired to the paid event of both banner views and of the native advert, so all of them report
    // income the same way.
    void paidHandler(const pf::AdPaidEvent& e);
    void setAppMuted(bool muted) override;
    void showAdInspector() override;
    bool isSupported() override;
    bool isRewardedSupported() override;
    bool isRewardedInterstititalSupported() override;
    bool isInterstititalSupported() override;

    // Banners and the native advert.
    void showAdImpl(const std::optional<Rect>& customSize) override;
    void showAdAPI() override;
    void showNativeAdImpl(const Rect& size) override;
    std::optional<Rect> getBannerDimension() override;
    void destroyAdImpl(bool force) override;
    bool isNativeBannerVisible() override;
    // Cancels the pending refresh, then reloads, swaps or rebuilds the current advert; it also
    // runs when the timer fires.
    void refreshBanner();
    // Brings a banner back when none is showing, unless a native advert object exists or one was
    // shown too recently.
    void checkBanner();
    /// The banner check again in interval seconds, and so on while the service lives.
    void scheduleBannerCheck(int interval);
    void bannerErrorHandler(int code);

    // Full-screen adverts.
    bool isInterstitialReadyImpl() override;
    bool isInterstitialOnScreenImpl() override;
    void loadInterestitialToUseLaterImpl(bool inGame) override;
    void showAdInterestitialImpl() override;
    void recreateInterstitial() override;
    bool isRewardedInterstitialReadyImpl() override;
    void showRewardedInterestitialImpl() override;
    void loadRewardedVideoImpl(const std::string& androidId, const std::string& iosId) override;
    bool isRewardedVideoReady() override;
    bool isRewardedVideoOnScreen() override { return rewardedVideoVisible; }
    void showRewardedVideo(const std::string& buttonLocation, std::function<void()> callback) override;
    void addVideoStartedListener(std::function<void()> listener) override;
    void addVideoRewardedListener(std::function<void()> listener) override;
    void addVideoClosedListener(std::function<void()> listener) override;
    void rewardHandler();
    void rewardedCloseHandler();

    State state = State::STARTING;
    // The banner used away from the table. Null until the kit delivers it, and again after
    // clearAdView().
    std::shared_ptr<pf::AdBannerView> adView_;
    // The banner used at the table, kept apart from adView_ so that each can be hidden and reused
    // as the player moves between screens.
    std::shared_ptr<pf::AdBannerView> adViewInGame_;
    std::string advertisingId;
    std::shared_ptr<pf::FullScreenAd> interstitial;
    std::shared_ptr<pf::FullScreenAd> rewardedInterstitial;
    std::shared_ptr<pf::FullScreenAd> rewardedVideoAd;
    bool rewardedVideoReady = false;
    bool rewardedVideoVisible = false;
    bool rewardedLimited = false;
    double lastRewardShowTime = 0;
    // The size the table view had when it was configured. A later request with another height
    // makes createAndShowAdView() replace the view.
    std::optional<pf::AdBannerView::Size> adInGameSize;
    // Tells a default-size table view from a custom one, so a switch between the two also replaces
    // it.
    bool adInGameIsDefaultSize = false;
    bool choosePhotoVideoWatched = false;
    bool loadGameRewardWatched = false;
    bool subscriptionWatched = false;
    // The area of the latest native advert request. It outlives the advert, so refreshBanner() can
    // destroy the object and still rebuild it in the same place.
    std::optional<Rect> nativeBannerSize;
    // While set, it takes precedence in refreshBanner() over the banner views. It may be loaded or
    // still loading, so being set does not mean being visible.
    std::shared_ptr<pf::NativeAd> nativeAd;
    // True from the request for a view until the kit delivers it; requests in between do not ask
    // for a second view.
    bool creatingAdView = false;
    bool creatingAdViewInGame = false;
    // Counts failed custom-size banners and sets both the size and the delay of the next try.
    int errorCount = 0;
    std::function<void()> rewardedVideoCallback;

  private:
    static bool atTable();
    int rewardValue() const;
    void createAds();
    void initMediationNetworks();
    void createAndShowAdView(const std::optional<Rect>& customSize);
    void initAdView(std::shared_ptr<pf::AdBannerView> view);
    void initInGameAdView(std::shared_ptr<pf::AdBannerView> view);
    // The size matters only for the table view; any other view takes the default size.
    void configureView(const std::shared_ptr<pf::AdBannerView>& view, bool inGame,
                       const std::optional<Rect>& size);
    void clearAdView();
    void clearAdViewInGame();
    void clearNativeAdView();
    // Also hides the view that does not belong to the current screen, so it is more than a getter.
    // May return null.
    std::shared_ptr<pf::AdBannerView> getCurrentAdView();
    void scheduleRefresh(int seconds);
    void nativeAdLoadedHandler();
    void nativeAdErrorHandler(int code, const std::string& message);
    void wireInterstitial();
    void wireRewardedInterstitial();
    void wireRewardedVideo();
    void rewardedLoadedHandler();
    void rewardedOpenedHandler();
    void rewardedErrorHandler(int code);
    void playGameAfterVideo();
    void loadImage();
    // The single pending refresh, shared by banners and the native advert; arming it for one
    // replaces the wait of the other.
    pf::TaskHandle refresh_;
    std::unique_ptr<pf::Owner> consentListeners_;
    pf::Owner bannerTimers_;
};

}  // namespace zt
