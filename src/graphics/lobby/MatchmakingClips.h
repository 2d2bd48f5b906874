#pragma once

#include "platform/display/MovieClip.h"

namespace zt {

/// Draws the waiting overlay's timeline into a clip: the layout frames
/// "landscape2", "landscape_ads2", "portrait2", "portrait_ads2",
/// "portrait_ultra2" with the children `table` (the table drawing, a frame
/// per game shape, with `avatar1` to `avatar4` and the felt `table`),
/// `check1` to `check4`, `room`, `tip` (with `tipText`) and
/// `waiting_message2`.
class MatchmakingClips {
  public:
    static void build(pf::MovieClip& overlay);
};

}  // namespace zt
