#pragma once

#include <string>

namespace zt {

/// Where the Mau-Mau table lays a hand's cards. The own hand is a row around its mark, 77 px apart
/// up to ten cards and squeezed to the width of eleven beyond (or to a narrower span, as the
/// portrait table's, so that a long hand stays on screen); another seat's hand fans along its
/// three marks (first end, middle, last end), interpolated by the card's place in the hand.
class MauMauHandLayout {
  public:
    /// A mark's place, turn and size.
    struct Mark {
        double x = 0, y = 0, rotation = 0, scale = 1;
    };

    static constexpr double CHOSEN_LIFT = 20;
    /// The widest own row: eleven cards 77 px apart.
    static constexpr double FULL_SPAN = 770;
    /// The portrait row between the own avatar and the table's right edge. The upright table is our own
    /// layout; at the lying table's width of eleven a long upright hand runs past both screen edges and
    /// over the own avatar, where its end cards can no longer be tapped or played
    /// (ALongOwnHandStaysOnTheScreen/Portrait fails without it).
    static constexpr double PORTRAIT_SPAN = 344;

    static double handSpace(int handSize, double maxSpan = FULL_SPAN);
    /// The own card at `index` of `handSize`, raised when chosen, the row no wider than `maxSpan`.
    static Mark ownSlot(const Mark& centre, int index, int handSize, bool chosen, double maxSpan = FULL_SPAN);
    /// Another seat's card at `index` of `handSize` along its marks; the middle mark's scale.
    static Mark otherSlot(const Mark& first, const Mark& middle, const Mark& last, int index, int handSize);
    /// Whether the move to the slot turns the shorter way (all but the first card of three or more).
    static bool turnsShorterWay(int index, int handSize) { return !(index == 0 && handSize >= 3); }
    /// The rotation to tween to from `from` so that the turn is the shorter way.
    static double shorterTurn(double from, double to);
};

}  // namespace zt
