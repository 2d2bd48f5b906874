#pragma once

#include <memory>
#include <string>

#include "platform/native/AdEvents.h"

namespace pf {

class FullScreenAd;

/// Shows the stand-in's adverts: a simple panel of ours in the window. The
/// default one only writes console lines and ends a full-screen advert by
/// itself after a few seconds on the loop's clock, granting the reward of a
/// rewarded one first; tests install one they drive.
class AdPresenter {
  public:
    virtual ~AdPresenter() = default;
    virtual void showBanner(const std::string& unitId, const AdRect& rect);
    virtual void hideBanner(const std::string& unitId);
    virtual void showNative(const std::string& unitId, const AdRect& rect, const std::string& templ);
    virtual void hideNative(const std::string& unitId);
    /// The advert is on screen; the presenter later calls its userReward() and userClose().
    virtual void showFullScreen(const std::shared_ptr<FullScreenAd>& ad);
};

}  // namespace pf
