#pragma once

#include "platform/display/MovieClip.h"
#include "streak/StreakPrize.h"

namespace zt {

/// Shows a weekly prize in its container: the container goes to the frame of the prize type and
/// its texts and item clip show the prize.
class StreakPrizeView {
  public:
    static void renderPrize(StreakPrize& prize, pf::MovieClip* container);
};

}  // namespace zt
