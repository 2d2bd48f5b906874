#pragma once

#include <cstdint>

#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"

namespace zt {

/// One coloured slice of the performance pie: a full disc whose rim shows
/// only from a start angle to an end angle, through a mask of small dots.
/// Angles are in degrees from the positive horizontal axis, clockwise on
/// the screen. Slices stack: each starts where the one before it ends.
class PerformancePieSlice : public pf::MovieClip {
  public:
    static constexpr double DOT_RADIUS = 3;

    /// The disc of the colour, `diameter` across.
    PerformancePieSlice(uint32_t color, double diameter);
    std::string typeName() const override { return "PerformancePieSlice"; }

    /// The start of the arc, in whole degrees (a fraction is dropped).
    void setStartAngle(double degrees);
    int startAngle() const { return startAngle_; }
    /// The end of the arc in steps (pieAngleStep degrees each); redraws the mask.
    void setCurPieStep(double step);
    double curPieStep() const { return curPieStep_; }
    void drawPie();
    /// The dots of the mask last drawn.
    int dots() const { return dots_; }
    /// The mask layer, whose origin is the centre of the ring.
    const pf::ShapePtr& maskLayer() const { return mask_; }

    /// Above 0: the diameter of the ring instead of the disc's width.
    int forceW = 0;
    int pieMaxStep = 360;
    int pieAngleStep = 1;

    static double convertAngleToRadians(double degrees);
    /// Draws dots of the radius on the circle, from start to end degrees, one every step degrees.
    static int fillRound(pf::Graphics& g, uint32_t color, double alpha, double radius, double start,
                         double end, double step);

  private:
    pf::ShapePtr disc_;
    pf::ShapePtr mask_;
    double curPieStep_ = 0;
    int startAngle_ = 0;
    int dots_ = 0;
};

}  // namespace zt
