/*
 * Holds a glow's settings as plain public values and lets code that knows only BitmapFilter copy
 * the filter, name it and ask its reach.
 */
#pragma once

#include <cstdint>

#include "platform/display/BitmapFilter.h"

namespace pf {

/// A coloured halo around (or, inner, inside) the object's shape.
class GlowFilter : public BitmapFilter {
  public:
    GlowFilter(uint32_t color = 0xFF0000, double alpha = 1, double blurX = 6, double blurY = 6,
               double strength = 2, int quality = 1, bool inner = false, bool knockout = false);
    // The copy has its own settings, so changing one filter later leaves the other alone.
    std::shared_ptr<BitmapFilter> clone() const override { return std::make_shared<GlowFilter>(*this); }
    std::string typeName() const override { return "GlowFilter"; }
    double extentX() const override;
    double extentY() const override;

    uint32_t color;
    double alpha;
    double blurX;
    double blurY;
    double strength;
    int quality;
    bool inner;
    bool knockout;
};

}  // namespace pf
