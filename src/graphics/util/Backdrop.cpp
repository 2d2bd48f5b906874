/*
 * Fills a rectangle at its own origin with the overlay colour.
 */
#include "graphics/util/Backdrop.h"

#include "platform/display/Palette.h"

namespace zt {

Backdrop::Backdrop(double) {}

Backdrop::Backdrop(double w, double h, double alpha) : Backdrop(alpha) {
    // Alpha takes effect here, since the delegated constructor draws nothing.
    graphics().beginFill(pf::Palette::OVERLAY, alpha);
    graphics().drawRect(0, 0, w, h);
    graphics().endFill();
}

}  // namespace zt
