/*
 * Answers the questions of AdvertsExtension from public flags and records the requests in lists
 * and counters, so that a test can play the network while the base class applies its real rules.
 * What arrives in the records is what those rules let through. Support and readiness are true at
 * first, and a test turns off just the part it examines.
 */
#pragma once

#include <optional>
#include <vector>

#include "extension/AdvertsExtension.h"

namespace zt::test {

/// An advert network the test drives, under the real rules.
class FakeAdapter : public AdvertsExtension {
  public:
    // Stores the optional as it came, so a request without a size can be told from one with a
    // rectangle.
    void showAdImpl(const std::optional<Rect>& size) override { bannerRequests.push_back(size); }
    void showAdAPI() override { ++bannersShown; }
    void showNativeAdImpl(const Rect& r) override { nativeRequests.push_back(r); }
    std::optional<Rect> getBannerDimension() override { return dimension; }
    bool isSupported() override { return supported; }
    bool isInterstititalSupported() override { return interstitialSupported; }
    bool isRewardedInterstititalSupported() override { return rewardedInterstitialSupported; }
    bool isInterstitialReadyImpl() override { return interstitialReady; }
    bool isRewardedInterstitialReadyImpl() override { return rewardedInterstitialReady; }
    void showAdInterestitialImpl() override {
        // Counts before it throws, so a failed show still appears as asked for, while onScreen
        // stays as it was.
        ++interstitialShows;
        if (throwOnShow) throw std::runtime_error("network failure");
        if (putsOnScreen) onScreen = true;
    }
    bool isInterstitialOnScreenImpl() override { return onScreen; }
    void showRewardedInterestitialImpl() override { ++rewardedInterstitialShows; }
    void loadInterestitialToUseLaterImpl(bool) override { ++interstitialLoads; }
    // Keeps the force argument of each call; the size of the list tells how often the banner was
    // taken away.
    void destroyAdImpl(bool force) override { destroys.push_back(force); }
    void loadRewardedVideoImpl(const std::string& a, const std::string& i) override {
        videoLoads.emplace_back(a, i);
    }

    bool supported = true;
    bool interstitialSupported = true;
    bool rewardedInterstitialSupported = true;
    bool interstitialReady = true;
    bool rewardedInterstitialReady = true;
    bool throwOnShow = false;
    /// A show puts the interstitial on the screen (until the test takes it off).
    bool putsOnScreen = false;
    bool onScreen = false;
    std::optional<Rect> dimension = Rect{0, 0, 728, 90};
    std::vector<std::optional<Rect>> bannerRequests;
    std::vector<Rect> nativeRequests;
    std::vector<bool> destroys;
    std::vector<std::pair<std::string, std::string>> videoLoads;
    int bannersShown = 0, interstitialShows = 0, rewardedInterstitialShows = 0, interstitialLoads = 0;
};

}  // namespace zt::test
