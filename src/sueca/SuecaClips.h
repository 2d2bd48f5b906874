#pragma once

#include "platform/display/MovieClip.h"

namespace zt {

/// The Sueca table's clips, drawn in code in the design space (1137 × 640, 640 × 1137 in portrait):
/// - the table clip `SuecaScreen`: the standard table with the trick table's markers ("deck", per seat
///   "hand_", "discard_", "captured_", "avatar_game_"), the zones `playArea` and `clickArea`, the trump
///   box "trunfo" (text `suit`), the led-suit mark "first_suit", the points captions `nos_txt`,
///   `nos_pts`, `eles_txt`, `eles_pts` and the carried-points text `valendo_txt`;
/// - the end-of-hand panel `SuecaGameMatchScreen` (texts `title`, `t1Pts`, `t2Pts`, `t1Total`, `t2Total`,
///   `t1Name`, `t2Name`, `acumulados`).
class SuecaClips {
  public:
    static void registerAll();
    static pf::MovieClipPtr suecaScreen(bool landscape);
    static pf::MovieClipPtr matchScreen(bool landscape);
};

}  // namespace zt
