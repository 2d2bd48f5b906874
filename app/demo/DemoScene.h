#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/loop/Owner.h"
#include "platform/tween/Timeline.h"

namespace zt::demo {

/// A small card table that shows the display layer at work: vector cards
/// that flip when tapped and are dealt by a timeline, buttons, a panel with
/// text and an input field, a draggable chip and a dialog.
class DemoScene {
  public:
    explicit DemoScene(pf::Stage& stage);
    ~DemoScene();

    pf::Sprite& root() { return *root_; }
    pf::MovieClip& dealButton() { return *deal_; }
    pf::MovieClip& countButton() { return *count_; }
    pf::MovieClip& dialogButton() { return *dialog_; }
    pf::Sprite& chip() { return *chip_; }
    const std::vector<pf::MovieClipPtr>& cards() const { return cards_; }
    int taps() const { return taps_; }
    /// The dialog on show, or null.
    pf::MovieClip* openDialog() const { return openDialog_.get(); }

    /// Deals the cards again from the deck, one after another.
    void deal();
    void showDialog();

  private:
    void build();
    void flip(pf::MovieClip& card);
    void updateTaps();

    pf::Stage& stage_;
    pf::Owner owner_;
    std::shared_ptr<pf::Sprite> root_;
    std::vector<pf::MovieClipPtr> cards_;
    std::vector<pf::Point> places_;
    std::vector<double> turns_;
    pf::MovieClipPtr deal_, count_, dialog_;
    std::shared_ptr<pf::Sprite> chip_;
    std::shared_ptr<pf::TextField> tapsLabel_;
    pf::MovieClipPtr openDialog_;
    pf::TimelinePtr timeline_;
    int taps_ = 0;
};

}  // namespace zt::demo
