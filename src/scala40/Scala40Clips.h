#pragma once

#include <optional>
#include <string>

#include "platform/display/MovieClip.h"
#include "platform/display/Point.h"

namespace zt {

/// A card's face in another seat's hand shown face up, in the face's units (the face spans -80 to 80):
/// the value and a suit sign moved into the strip that the next card of the spread hand leaves in view.
struct Scala40FaceUp {
    double valueSize = 46;
    /// Where the value ends on the right; none where it stands at the art's own place.
    std::optional<double> valueRight;
    /// The suit clip's size on the face (both signs in it).
    double suitWidth = 0, suitHeight = 0;
    /// The suit clip's x, counted from the remembered x where `suitXFromRemembered`; where `stripLeft`
    /// is set, the x that puts the large sign, at the clip's size, just inside a strip starting there.
    double suitX = 0;
    bool suitXFromRemembered = false;
    std::optional<double> stripLeft;
    double jokerX = 0;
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
    static void registerAll();
    static pf::MovieClipPtr scala40Screen(bool landscape);
    /// How a card of the seat's hand shown face up lays out its face.
    static Scala40FaceUp faceUp(const std::string& seat, bool landscape);
    /// A suit sign clip: frame 1 "o", 2 "p", 3 "c", 4 "e".
    static pf::MovieClipPtr suitClip(const std::string& name, double size);
};

}  // namespace zt
