#pragma once

#include <string>

#include "platform/display/MovieClip.h"

namespace zt {

/// The rummy table's clip `CachetaScreen`, drawn in code in the design space (1137 × 640, 640 × 1137
/// upright), one clip for the four games: the standard table (felt, seats, scoreboard, message strip)
/// and, by the names the table looks up:
/// - the piles: `deck` (the stock's place), `deck_hit_area`, `discard` (the discard pile's place and
///   drop target), `trash_area`, `vira`;
/// - per seat: `hand_` + seat, the points clip seat + "_points" (and `north_points_rummy`), the on-good
///   icon `naboa_` + seat and balloon `na_boa_ballon_` + seat;
/// - the own hand's drop area `myPlayerArea`, the board marks `firstMeldCardSouth`,
///   `firstMeldCardNorth` and the meld areas `melds_area_south`, `melds_area_north`;
/// - the buttons `cacheta_na_boa` (child `cacheta_na_boa_text`, frames "ready" and "knock" per
///   locale), `ginrummy_knock` (`bater_txt`, `bater_pts`, `label`), `sort_button`, `ginrummy_pass`;
/// - `jokers_panel` (`joker1_suit`, `joker2_suit`, `joker1_value`, `joker2_value`), `chinchonAnime`,
///   the deadwood boxes (`deadwood_box_` and `opp_deadwood_box_` + "left", "center", "right"), their
///   labels `deadwoodPoints` and `deadwoodPointsOpp`, the card mark `deadWoodCardOpp`, and the unused
///   buy-action clips.
class CachetaClips {
  public:
    static void registerAll();
    static pf::MovieClipPtr cachetaScreen(bool landscape);
    /// A seat's points clip: a gauge on frames 19 (full) to 95 (empty) and `number_label` with the
    /// digit clips `digit1` to `digit3` (frame n + 1 shows n, frame 11 the minus sign).
    static pf::MovieClipPtr pointsClip(const std::string& name);
    /// The small number shown above a card that lands in a deadwood box: frames and digits of a
    /// points clip's `number_label`, drawn from its top.
    static pf::MovieClipPtr ginRummyNumber();
    /// The user's turn light on the upright table: one long bar, full at x 0, empty at `LONG_BAR_EMPTY`.
    static pf::MovieClipPtr longTurnLight(const std::string& name);

    /// The turn-time bars: the short ones (every seat in landscape, the others upright) and the user's
    /// long upright one, by the x of their bar when full and when empty.
    static constexpr double SHORT_BAR_FULL = -45.55;
    static constexpr double SHORT_BAR_EMPTY = -146.5;
    static constexpr double SHORT_BAR_WINDOW = 101;
    static constexpr double LONG_BAR_FULL = 0;
    static constexpr double LONG_BAR_EMPTY = -836;
};

}  // namespace zt
