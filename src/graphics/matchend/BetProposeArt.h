#pragma once

#include "platform/display/MovieClip.h"

namespace zt {

/// The raise vote's dialog clip: frames "land" and "port" and the panel
/// `apostaScreen` with the proposer, the values, the other players' marks,
/// the answer buttons, the result and the countdown.
class BetProposeArt {
  public:
    static pf::MovieClipPtr dialog(bool landscape);
};

}  // namespace zt
