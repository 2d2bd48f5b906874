/*
 * Draws a complete ring once and uncovers part of it by redrawing the mask whenever the step
 * changes. The mask's origin is the ring's centre, so its dots are placed by angle around 0,0.
 */
#include "scala40/Scala40TurnRing.h"

#include <cmath>
#include <numbers>

#include "platform/display/Shape.h"

namespace zt {

namespace {

constexpr double RING_LINE = 8;
constexpr uint32_t RING_COLOUR = 0x14BD3A;

}  // namespace

Scala40TurnRing::Scala40TurnRing(const std::string& name, double width) : width_(width) {
    setName(name);
    auto ring = std::make_shared<pf::Shape>();
    ring->graphics().lineStyle(RING_LINE, RING_COLOUR, 1);
    // A line is drawn half to each side of its path, so a width of 80 needs a radius of 36 for the
    // outer edge to reach 40.
    ring->graphics().drawCircle(width / 2, width / 2, width / 2 - RING_LINE / 2);
    addChild(ring);
    mask_ = std::make_shared<pf::Sprite>();
    mask_->setName("mask");
    mask_->setX(width / 2);
    mask_->setY(width / 2);
    addChild(mask_);
    ring->setMask(mask_);
    setMouseEnabled(false);
    setMouseChildren(false);
}

void Scala40TurnRing::setCurPieStep(double step) {
    curPieStep_ = step;
    redraw();
}

void Scala40TurnRing::redraw() {
    const double r = (forceW > 0 ? forceW : width_) / 2;
    auto& g = mask_->graphics();
    g.clear();
    g.beginFill(0xFFFFFF, 1);
    const double end = curPieStep_ * pieAngleStep;
    if (std::fmod(end, 360.0) == 0) {
        g.drawCircle(0, 0, r);
        maskDots_ = 1;
    } else {
        // Dots one degree apart overlap into a band from 0° clockwise (y grows downwards) to the end.
        const int last = static_cast<int>(end);
        // An end of 90 draws 91 dots, from 0 to 90 inclusive. Their centres lie DOT_RADIUS inside
        // the rim, so they touch it without passing it.
        for (int a = 0; a <= last; ++a) {
            const double rad = a * std::numbers::pi / 180;
            g.drawCircle((r - DOT_RADIUS) * std::cos(rad), (r - DOT_RADIUS) * std::sin(rad), DOT_RADIUS);
        }
        maskDots_ = last + 1;
    }
    g.endFill();
}

}  // namespace zt
