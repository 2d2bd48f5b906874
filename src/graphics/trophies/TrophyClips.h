#pragma once

#include "platform/display/MovieClip.h"

namespace zt {

/// The art of the trophy screen, registered as "TrophyScreen": frames "land"
/// and "port", each with `trophy` holding `noMsgText`, the empty-collection
/// animation `emptyAnimation` (with `tournamentButton`) and the header `top`
/// with the filter switch `combobox` (frames 1 closed, 2 open; options `a`,
/// `b`, `c`, each with `text`) and `back`.
class TrophyClips {
  public:
    static void registerAll();
    static pf::MovieClipPtr screen();
    static double headerHeight(bool landscape) { return landscape ? 90 : 110; }
};

}  // namespace zt
