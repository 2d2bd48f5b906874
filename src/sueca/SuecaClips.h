#pragma once

#include <string>

#include "platform/display/MovieClip.h"

namespace zt {

/// The Sueca table's clips, drawn in code in the design space (1137 × 640, 640 × 1137 in portrait):
/// - the table clip `SuecaScreen`: the standard table with the trick table's markers ("deck", per seat
///   "hand_", "discard_", "captured_", "avatar_game_"), the zones `playArea` and `clickArea`, the points
///   captions `nos_txt`, `nos_pts`, `eles_txt`, `eles_pts` and the
///   carried-points text `valendo_txt`, and the trump art (SuecaTrumpClips.cpp): the reveal
///   `trunfo_anim` (`naipe`, `naipe_fx`, `text`), the icon `trunfo_moving` with its marks
///   `trunfo_center` and `trunfo_match` and its plate `trunfo_back`, the chart `tabela`, the texts
///   `hand_points` and `hand_points_msg`, the selection frame `blue_card_frame` and `bandeirada`;
/// - the end-of-hand panel `SuecaMatchScreen` (frames 1 and "portrait"): `winText`, the rows' labels and
///   cells (`matchPtsText`, `victoryText`, `p90Text`, `acumuladosText`, `rodadaText` with the line
///   `divider`, `totalText`; team 1's `t1Current` … `t1Total`, team 2's `t2…`) and per seat the clip
///   "southPlayer" … with `avatar` and `playerName`.
class SuecaClips {
  public:
    /// The trump's corner: the chart, or the icon on its plate.
    static constexpr double TRUMP_CORNER_W = 124, TRUMP_CORNER_H = 92;
    static void registerAll();
    static pf::MovieClipPtr suecaScreen(bool landscape);
    static pf::MovieClipPtr matchScreen();
    /// The symbol of a suit letter; empty for none.
    static std::string suitSymbol(const std::string& suit);
    /// Where the panel's rows from the more-than-90 one down begin, and their step.
    static constexpr double PANEL_ROWS_Y = 12, PANEL_ROWS_Y_PORTRAIT = 12, PANEL_ROW_STEP = 32;
    /// The chart's cards, from the one that counts most down.
    static constexpr int CHART_NUMBERS[5] = {1, 7, 13, 11, 12};
    /// A seat's name on the panel: its text size, smaller for a name that does not fit, and its width.
    static constexpr double PANEL_NAME_SIZE = 13, PANEL_NAME_W = 106;

  private:
    static void addTrumpArt(pf::MovieClip& mc, bool landscape);
};

}  // namespace zt
