#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace zt {

/// The flip button on a long-pressed card of the user: a small card that
/// turns over. Part one (the face) turns about its vertical axis from 0° to
/// 125.5° over frames 1 to 8, narrowing and shifting left on its first four
/// keys; part two (the back) turns from 17° back to 0° over frames 9 to 16
/// and rests on frame 17, where the clip stops. It plays from frame 1 as
/// soon as it is on the stage, at the stage's rate. It takes no input of its
/// own: the table listens to presses on it.
///
/// The table gives the button the box 152 × 219 at (-2, -360) in the card's
/// space; the clip's own box (`frame`, an invisible rectangle) is drawn so
/// that the turning card then sits on the card's top right corner, unstretched.
class FlipCardButton : public pf::MovieClip {
  public:
    static constexpr const char* SYMBOL = "FlipCardButton";
    static constexpr int FRAMES = 17;
    /// The parts' turning points (their pivots) where each turn starts.
    static constexpr double PART_ONE_X = 93.8, PART_ONE_Y = 326.75;
    static constexpr double PART_ONE_PIVOT_X = 43.5, PART_ONE_PIVOT_Y = 65.95;
    static constexpr double PART_TWO_X = 88.8, PART_TWO_Y = 321.45;
    static constexpr double PART_TWO_PIVOT_X = 43.4, PART_TWO_PIVOT_Y = 65.95;
    /// Part two's drawing on frame 17: no turn, its corner at this point.
    static constexpr double REST_X = 45.3, REST_Y = 255.5;

    FlipCardButton();
    std::string typeName() const override { return SYMBOL; }

    const pf::SpritePtr& partOne() const { return partOne_; }
    const pf::SpritePtr& partTwo() const { return partTwo_; }

  private:
    pf::SpritePtr partOne_;
    pf::SpritePtr partTwo_;
};

}  // namespace zt
