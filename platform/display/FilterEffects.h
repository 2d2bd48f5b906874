#pragma once

#include <cairo.h>

#include "platform/display/BitmapFilter.h"

namespace pf {

/// Applies the display filters to a picture of an object (an ARGB32 image
/// surface in device pixels), in place.
class FilterEffects {
  public:
    static void apply(cairo_surface_t* surface, const BitmapFilter& filter);

  private:
    static void glow(cairo_surface_t* surface, uint32_t color, double alpha, double blurX, double blurY,
                     double strength, int quality, bool inner, bool knockout, double dx, double dy,
                     bool hideObject);
    static void blur(cairo_surface_t* surface, double blurX, double blurY, int quality);
};

}  // namespace pf
