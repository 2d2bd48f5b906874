#pragma once

#include <memory>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/loop/Owner.h"

namespace pf {
class Stage;
}

namespace zt {

class RemoveBannerButton;
class WebViewer;

/// Draws on the stage what the platform services keep as state only: the
/// advert service's remove-banner button ("RemoveBannerNewButton", its frame,
/// close mark, place and size) and the in-app web viewer's bar along the top
/// with its back button. Each frame it brings the clips in line with the
/// state: a clip comes when its state is on the stage and goes when it is
/// not; taps go back to the state's owner (the close mark, the back button).
class ServiceViews {
  public:
    /// Keeps the stage's views for the stage's life.
    static void install(pf::Stage& stage);

    explicit ServiceViews(pf::Stage& stage);
    /// Brings the clips in line with the services' state now.
    void sync();

    /// How high, in design units, the remove-banner chip stands above the foot of the stage while
    /// it shows (0 when it does not): lists that end at the banner keep clear of it too.
    static double removeBannerCover();

    /// The clips on the stage now, or none (tests).
    const pf::MovieClipPtr& removeBannerClip() const { return banner_; }
    const std::shared_ptr<pf::Sprite>& webViewBar() const { return bar_; }

  private:
    void syncRemoveBanner();
    void syncWebViewBar();
    void onButtonTap(pf::Event& e);
    void keepAboveTheScreens(pf::Stage& stage);

    std::weak_ptr<pf::Stage> stage_;
    pf::MovieClipPtr banner_;
    std::weak_ptr<RemoveBannerButton> bannerState_;
    double bannerStageW_ = 0, bannerStageH_ = 0;
    /// The button's last request to stand over everything that was carried out.
    int frontSeen_ = 0;
    std::shared_ptr<pf::Sprite> bar_;
    std::weak_ptr<WebViewer> barViewer_;
    pf::Owner owner_;
};

}  // namespace zt
