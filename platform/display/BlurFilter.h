/*
 * Holds blur sizes and a quality as plain mutable fields, from which the extents are computed on
 * each call.
 */
#pragma once

#include "platform/display/BitmapFilter.h"

namespace pf {

/// Blurs the object's pixels.
class BlurFilter : public BitmapFilter {
  public:
    BlurFilter(double blurX = 4, double blurY = 4, int quality = 1)
        : blurX(blurX), blurY(blurY), quality(quality) {}
    // Copies as exactly BlurFilter, so a subclass with fields of its own has to override this.
    std::shared_ptr<BitmapFilter> clone() const override { return std::make_shared<BlurFilter>(*this); }
    std::string typeName() const override { return "BlurFilter"; }
    double extentX() const override;
    double extentY() const override;

    double blurX;
    double blurY;
    int quality;
};

}  // namespace pf
