#pragma once

#include "platform/display/MovieClip.h"

namespace zt {

/// The Hearts table's clips, drawn in code in the design space (1137 × 640, 640 × 1137 upright):
/// - the table clip `HeartsScreen`: the standard table with the trick table's marks, per seat the
///   three change spots "change_card_" + initial + 1…3, the match total "<seat>_points" (text
///   `points`, frame "last_frame") and the hand's penalty counter "<seat>_count_points" (text `pts`),
///   the pass dialog "change_dialog" (button `pass_cards`, two frames, label `content.text`) and the
///   legend "table_points" (text `cards_label`);
/// - the end-of-hand panel `HeartsMatchScreen` with its four rank slots, and the logo
///   "logo_hearts_pt_BR".
class HeartsClips {
  public:
    static void registerAll();
    static pf::MovieClipPtr heartsScreen(bool landscape);
    static pf::MovieClipPtr matchScreen(bool landscape);
    static pf::MovieClipPtr logo();
};

}  // namespace zt
