#pragma once

#include <memory>
#include <optional>

#include "graphics/recap/RecapData.h"
#include "graphics/screen/Screen.h"
#include "platform/display/MovieClip.h"
#include "platform/loop/Owner.h"

namespace pf {
class Tween;
class MouseEvent;
}  // namespace pf

namespace zt {

/// The player's year as a story of ten steps, each with a timer bar that moves it on; taps move
/// forward or back, a press pauses, and the last step is a summary card to share as a picture.
class YearRecapScreen : public Screen {
  public:
    static constexpr int STEPS = 10;
    static constexpr double FIRST_STEP_S = 10, STEP_S = 8;
    static constexpr int64_t LONG_PRESS_MS = 1000;

    YearRecapScreen();
    ~YearRecapScreen() override;
    std::string typeName() const override { return "YearRecapScreen"; }

    /// Whether the recap may be offered now; the menu entry asks without the shown-once test.
    static bool isRecapAvailable(bool checkAlreadyShown = true);

    void init() override;
    void close(bool showParent = true) override;
    void reinit() override;

    int step() const { return step_; }
    bool paused() const { return pressPaused_; }
    const std::optional<RecapData>& data() const { return data_; }
    pf::MovieClipPtr panel() const { return panel_; }
    void forward();
    void back();
    void share();
    void onRecap(const pf::Value& answer);

  private:
    void build();
    void showStep(int step);
    void fillStep();
    void startBar(double seconds);
    void stopBar();
    void setBar(int step, double width);
    void onPanelTap(pf::MouseEvent& e);
    bool endsLongPress() const;
    void setButtonsVisible(bool visible);
    double fullWidth() const;
    int64_t now() const;

    pf::MovieClipPtr panel_;
    int step_ = 1;
    std::optional<RecapData> data_;
    std::shared_ptr<pf::Tween> bar_;
    bool pressPaused_ = false;
    int64_t pressedAt_ = -1, releasedAt_ = -1;
    bool switchedToPortrait_ = false;
    bool closing_ = false;
    pf::Owner owner_;
};

}  // namespace zt
