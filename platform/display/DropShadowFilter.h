/*
 * Holds a shadow's settings as public fields; offsets and extents are computed from them on each
 * call, so a changed field counts at once.
 */
#pragma once

#include <cstdint>

#include "platform/display/BitmapFilter.h"

namespace pf {

/// A blurred, offset copy of the object's shape drawn under it.
class DropShadowFilter : public BitmapFilter {
  public:
    DropShadowFilter(double distance = 4, double angle = 45, uint32_t color = 0, double alpha = 1,
                     double blurX = 4, double blurY = 4, double strength = 1, int quality = 1,
                     bool inner = false, bool knockout = false, bool hideObject = false);
    // Uses the implicit copy constructor, so a newly added field is copied too.
    std::shared_ptr<BitmapFilter> clone() const override { return std::make_shared<DropShadowFilter>(*this); }
    std::string typeName() const override { return "DropShadowFilter"; }
    double extentX() const override;
    double extentY() const override;
    /// The shadow's offset in pixels.
    double offsetX() const;
    double offsetY() const;

    double distance;
    double angle;  // degrees
    // Red is in bits 16 to 23, green in 8 to 15, blue in the low byte.
    uint32_t color;
    double alpha;
    double blurX;
    double blurY;
    double strength;
    int quality;
    bool inner;
    bool knockout;
    bool hideObject;
};

}  // namespace pf
