#pragma once

#include "platform/display/MovieClip.h"

namespace zt {

/// The Spades table's clips, drawn in code in the design space (1137 × 640, 640 × 1137 upright):
/// - the table clip `SpadesScreen`: the standard table with the trick table's marks, per seat the bid
///   label "bet_" + seat (text `bet`, frames "green" and "red") and the nil penalty text
///   "penalidade_" + seat, the contract panel `contract_pts`, the bidding text `betting_msg` and the
///   two bid dialogs `bet_dialog_1` (`double_nil`, `see_cards`) and `bet_dialog_2` (`button1` …
///   `button13` with frames 1 and "off", `buttonNil`, each with its text `value`);
/// - the end-of-hand panel `SpadesMatchScreen` (frames "land" and "port"), laid over the whole screen.
class SpadesClips {
  public:
    static void registerAll();
    static pf::MovieClipPtr spadesScreen(bool landscape);
    static pf::MovieClipPtr matchScreen(bool landscape);
};

}  // namespace zt
