/*
 * Stores the shadow's settings and derives from them its offset and how far it reaches beyond the
 * object.
 */
#include "platform/display/DropShadowFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pf {

DropShadowFilter::DropShadowFilter(double distance, double angle, uint32_t color, double alpha, double blurX,
                                   double blurY, double strength, int quality, bool inner, bool knockout,
                                   bool hideObject)
    : distance(distance),
      angle(angle),
      color(color),
      alpha(alpha),
      blurX(blurX),
      blurY(blurY),
      strength(strength),
      quality(quality),
      inner(inner),
      knockout(knockout),
      hideObject(hideObject) {}

// The angle is turned into radians first: distance 4 at 45 degrees gives about 2.83 on both axes.
double DropShadowFilter::offsetX() const {
    return distance * std::cos(angle * std::numbers::pi / 180);
}
double DropShadowFilter::offsetY() const {
    return distance * std::sin(angle * std::numbers::pi / 180);
}

// An inner shadow needs no extra room. Otherwise each pass spreads by half the blur: blur 4,
// quality 1 and offset 2.83 give 2 + 2.83 + 1 = 5.83.
double DropShadowFilter::extentX() const {
    return inner ? 0 : std::max(0.0, blurX) * std::max(1, quality) / 2 + std::abs(offsetX()) + 1;
}
double DropShadowFilter::extentY() const {
    return inner ? 0 : std::max(0.0, blurY) * std::max(1, quality) / 2 + std::abs(offsetY()) + 1;
}

}  // namespace pf
