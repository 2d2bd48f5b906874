#pragma once

#include <string>

#include "graphics/cards/CardArt.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Point.h"

namespace zt {

/// Where a seat's hand stands while it is shown face up: rows of `perRow` cards at `scale`, the first
/// card's centre `offset` from the seat's hand anchor, each card one face corner to the right of the one
/// before and each row one face corner lower, so that every card's value and suit show.
struct Scala40ShownHand {
    pf::Point offset;
    int perRow = 13;
    double scale = 0.34;
};

/// The Scala 40 table's clip `Scala40Screen`, drawn in code in the design space (1137 × 640, 640 × 1137
/// upright): the standard table (felt, seats, scoreboard, message strip, turn lights) and, by the names
/// the table looks up:
/// - the piles: `deck`, `deck2`, `deck_area`, `discard` (the discard pile's place and drop target),
///   `trash_area`, `discard_area` (its tap zone) and the count badges `count_back` / `deck_size_text`,
///   `count_discard_back` / `discard_size_text`;
/// - per seat: `hand_` + seat, the points badge seat + "_points" (texts `points`, `pointsLeft`, clip
///   `shadow`), the area seat + "_hitbox", the name plates and the balloon `na_boa_ballon_` + seat;
/// - the board `meldsArea` with its template card `firstMeldCard`, the table top `table`, the own
///   hand's area `myPlayerArea`;
/// - the buttons `scala40_open` (texts `txt`, `pts`), `sort_button`, `help_btn` (1 hints on, 2 off),
///   the joker suit dialog `suitChoiceAnime` (`suit1`, `suit2`, each with a `suit` clip: 1 "o", 2 "p",
///   3 "c", 4 "e") and the knock animation `batidaAnim`.
class Scala40Clips {
  public:
    /// The other seats' turn rings around their avatars.
    static constexpr double TURN_RING_WIDTH = 130;
    /// The top-left corner of a card face that names the card, in the face's units: the value (a ten,
    /// the widest, included) and the suit sign under it.
    static constexpr double FACE_CORNER_WIDTH = 64;
    static constexpr double FACE_CORNER_HEIGHT =
        CardArt::CORNER_SUIT_Y + CardArt::CORNER_SUIT_SIZE / 2 - CardArt::TOP;
    static void registerAll();
    static pf::MovieClipPtr scala40Screen(bool landscape);
    /// Where an opponent's hand of up to 14 stands face up: clear of the scoreboard's tab, the corner
    /// buttons, the avatars with their turn rings, the points badges, the piles with their counts and
    /// the user's buttons.
    static Scala40ShownHand shownHand(const std::string& seat, bool landscape);
    /// A suit sign clip: frame 1 "o", 2 "p", 3 "c", 4 "e".
    static pf::MovieClipPtr suitClip(const std::string& name, double size);
};

}  // namespace zt
