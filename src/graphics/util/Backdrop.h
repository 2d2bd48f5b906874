#pragma once

#include "platform/display/Sprite.h"

namespace zt {

/// A dim backdrop over the screen under a modal dialog or panel: a translucent dark fill.
class Backdrop : public pf::Sprite {
  public:
    /// A backdrop whose fill its maker draws, of that opacity.
    explicit Backdrop(double fillAlpha);
    /// A w × h fill of the overlay colour at that opacity.
    Backdrop(double w, double h, double alpha);
};

}  // namespace zt
