/*
 * Shows part of a coloured disc's rim by masking the disc with dots drawn along an arc. Setting
 * the start angle only stores it; setting the step redraws the mask, so the start has to be set
 * first.
 */
#include "graphics/profile/PerformancePieSlice.h"

#include <cmath>

namespace zt {

PerformancePieSlice::PerformancePieSlice(uint32_t color, double diameter) {
    disc_ = std::make_shared<pf::Shape>();
    disc_->graphics().beginFill(color);
    disc_->graphics().drawCircle(diameter / 2, diameter / 2, diameter / 2);
    disc_->graphics().endFill();
    addChild(disc_);
    mask_ = std::make_shared<pf::Shape>();
    // The mask's origin is moved to the disc's centre, so dots can be placed with plain cosine and
    // sine.
    mask_->setX(diameter / 2);
    mask_->setY(diameter / 2);
    addChild(mask_);
    setMask(mask_);
    stop();
}

double PerformancePieSlice::convertAngleToRadians(double degrees) {
    return degrees * M_PI / 180.0;
}

void PerformancePieSlice::setStartAngle(double degrees) {
    startAngle_ = static_cast<int>(degrees);
}

void PerformancePieSlice::setCurPieStep(double step) {
    curPieStep_ = step;
    drawPie();
}

int PerformancePieSlice::fillRound(pf::Graphics& g, uint32_t color, double alpha, double radius, double start,
                                   double end, double step) {
    // An arc that ends before it starts shows nothing.
    if (end < start || step <= 0) return 0;
    // Rounding up makes the dots reach the end, possibly passing it: 0 to 10 in steps of 4 gives
    // dots at 0, 4, 8 and 12. Equal start and end give one dot.
    const int count = static_cast<int>(std::ceil((end - start) / step));
    for (int j = 0; j <= count; ++j) {
        // A fill per dot: overlapping dots of one fill would cancel out under the even-odd rule.
        const double a = convertAngleToRadians(start + j * step);
        g.beginFill(color, alpha);
        g.drawCircle(radius * std::cos(a), radius * std::sin(a), DOT_RADIUS);
        g.endFill();
    }
    return count + 1;
}

void PerformancePieSlice::drawPie() {
    mask_->graphics().clear();
    const double r = forceW > 0 ? forceW / 2.0 : disc_->width() / 2;
    // The end is an absolute angle, not a length added to the start.
    const double end = pieAngleStep * curPieStep_;
    // Drawing the dots DOT_RADIUS inside r keeps their outer edge on the rim.
    dots_ = fillRound(mask_->graphics(), 0xFF0000, 1, r - DOT_RADIUS, startAngle_, end, 1);
}

}  // namespace zt
