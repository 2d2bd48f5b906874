/*
 * Stores the glow's settings and works out how far the halo reaches beyond the object, which is
 * nothing for an inner glow.
 */
#include "platform/display/GlowFilter.h"

#include <algorithm>

namespace pf {

GlowFilter::GlowFilter(uint32_t color, double alpha, double blurX, double blurY, double strength, int quality,
                       bool inner, bool knockout)
    : color(color),
      alpha(alpha),
      blurX(blurX),
      blurY(blurY),
      strength(strength),
      quality(quality),
      inner(inner),
      knockout(knockout) {}

// Quality below 1 counts as 1: blurX 6 gives 4 at quality 1 and 10 at quality 3.
double GlowFilter::extentX() const {
    return inner ? 0 : std::max(0.0, blurX) * std::max(1, quality) / 2 + 1;
}
double GlowFilter::extentY() const {
    return inner ? 0 : std::max(0.0, blurY) * std::max(1, quality) / 2 + 1;
}

}  // namespace pf
