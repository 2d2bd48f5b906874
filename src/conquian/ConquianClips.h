#pragma once

#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/display/Point.h"

namespace zt {

/// The Conquián table's clips, drawn in code in the design space (1137 × 640, 640 × 1137 in portrait):
/// - the table clip `ConquianScreen`: the standard table for "SOUTH", "EAST" and "NORTH" with, per
///   seat, the markers `avatar_game_`, `hand_`, `play_area_`, `turn_owner_`, the balloon
///   `action_ballon_` (text `txt`) and the name `nick_`; the deck (`deck`, its tap area
///   `deck_area`, the counter `count_back` with its text `size`), the discard pile (`discard_area`,
///   its tap area `trash_hit`), the arrow `buy_arrow_ref` over the deck, the sort button
///   `sort_button` and the row marker `action_button_ref`;
/// - the button row `ConquianActionButtons`: one frame per button set, labelled with its name, with
///   the buttons `cambiarButton`, `quieroButton`, `pasarButton`, `agruparButton`, `forzarButton`,
///   `pagarButton` and `cortarButton`, only the set's own shown.
/// The table clip also holds, for "EAST" and "NORTH", the fan of backs `hand_show_` (frame n shows n
/// backs, each a card back of `cardBack`), the turn-owner marks `turn_owner_` (card backs too), and
/// the dividers `divisor1` (and in portrait `divisor2`) with a frame per felt colour,
/// "conquian_" / "conquian_line_" followed by "green", "blue", "red" or "black".
class ConquianClips {
  public:
    static void registerAll();
    static pf::MovieClipPtr conquianScreen(bool landscape);
    static pf::MovieClipPtr actionButtons();
    /// The button sets in the frame order of the button row, and the buttons of each.
    static const std::vector<std::string>& buttonSets();
    static std::vector<std::string> buttonsOf(const std::string& set);
    /// The most backs a fan shows.
    static constexpr int FAN_BACKS = 12;
    /// A card back: frames "back_a" and "back_b" (the deck), and the child `card` with a frame per
    /// deck style, labelled with the style's key, which draws that style's back.
    static pf::MovieClipPtr cardBack(const std::string& name);
    /// The end of a game: `ConquianCortar` (frames "win", "winLand", "lose", "loseLand") when a seat
    /// went out, `ConquianEmptyDeck` (frames "land", "port") when the deck ran out; each with the
    /// child `anim` to play, whose child `bg` has the frames "win" and "lose".
    static pf::MovieClipPtr cortarAnimation();
    static pf::MovieClipPtr emptyDeckAnimation();
    /// The divider colours, in the order of the dividers' frames.
    static const std::vector<std::string>& dividerColors();
    /// Where a seat's picture stands during play.
    static pf::Point seatPoint(const std::string& seat, bool landscape);
};

}  // namespace zt
