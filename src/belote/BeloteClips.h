#pragma once

#include "platform/display/MovieClip.h"

namespace zt {

/// The Belote table's clips, drawn in code in the landscape (1137 × 640) or upright (640 × 1137) design
/// space:
/// - the table clip `BeloteScreen`: the standard table with the trick table's markers ("deck", per seat
///   "hand_", "discard_", "avatar_game_", the team piles "captured_south" and "captured_east"), the zones
///   `playArea` and `clickArea`, the led-suit mark "first_suit" (frames per suit letter), per seat the bid
///   balloon "choice_baloon_" + seat (`balao`, `icon`), the bid buttons `naipe_button1` to `naipe_button3`
///   and `pass_button` with the texts `bet_text` and `pass_text`, the trump box `trunfo_back`, the
///   contract box `contract_pts` and the old points fields `nos_txt`, `nos_pts`, `eles_txt`, `eles_pts`,
///   `valendo_txt`;
/// - the end-of-hand panel `BeloteMatchScreen` (frames "landscape" and "portrait");
/// - the match-length chooser `BeloteGameDurationSelect` (frames "landscape", "portrait_ads",
///   "portrait"; `option1`, `option2`, `secondsLeft`).
class BeloteClips {
  public:
    static void registerAll();
    static pf::MovieClipPtr beloteScreen(bool landscape);
    static pf::MovieClipPtr matchScreen();
    static pf::MovieClipPtr durationSelect();
    /// A clip with one frame per suit letter ("c", "o", "e", "p") and the given extra labelled frames,
    /// each showing its suit symbol or its word.
    static pf::MovieClipPtr suitClip(const std::string& name, double size,
                                     const std::vector<std::string>& extraFrames = {});
    /// The symbol of a suit letter.
    static std::string suitSymbol(const std::string& suit);
};

}  // namespace zt
