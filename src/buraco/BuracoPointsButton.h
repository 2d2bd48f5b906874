#pragma once

#include "platform/display/MovieClip.h"

namespace zt {

/// "showPointsBtn": the round button beside the score panel that shows and hides the points under
/// every meld. Frame 1 off, frame 2 on; its text `label` carries the points abbreviation.
class BuracoPointsButton {
  public:
    static constexpr int OFF = 1;
    static constexpr int ON = 2;
    static constexpr double RADIUS = 24;
    /// Centred on (x, y).
    static pf::MovieClipPtr make(double x, double y);
};

}  // namespace zt
