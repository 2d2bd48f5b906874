#pragma once

#include <memory>
#include <string>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace zt {

/// The turn ring around another seat's avatar: a ring drawn through a mask of dots, which shows the
/// ring from 0° (pointing right) clockwise to the current step's angle; steps 0 and 360 show it whole,
/// and a ring whose step was never set shows nothing.
class Scala40TurnRing : public pf::MovieClip {
  public:
    static constexpr double DOT_RADIUS = 3;

    /// A ring of the given outer width, its centre at (width / 2, width / 2).
    Scala40TurnRing(const std::string& name, double width);
    std::string typeName() const override { return "Scala40TurnRing"; }

    double curPieStep() const { return curPieStep_; }
    /// Sets the step and redraws the mask.
    void setCurPieStep(double step);
    /// The mask's dots as last drawn (a full disc counts as one).
    int maskDots() const { return maskDots_; }

    int pieMaxStep = 360;
    double pieAngleStep = 1;
    /// A width to draw the mask for instead of the clip's own (0: none).
    double forceW = 0;

  private:
    void redraw();

    double width_;
    double curPieStep_ = 0;
    int maskDots_ = 0;
    std::shared_ptr<pf::Sprite> mask_;
};

}  // namespace zt
