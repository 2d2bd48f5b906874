#pragma once

#include <string>

namespace zt {

/// How the Mau-Mau table draws its two piles with few clips: the discard pile shows its top nine
/// cards and every tenth below them; the draw deck shows one back for each started ten cards (at
/// most ten), from the stack of the deck the top card belongs to.
class MauMauPile {
  public:
    static constexpr int BACKS = 10;

    /// The pile card at `index` (0 at the bottom) of `count` shows.
    static bool discardShows(int index, int count) { return index % 10 == 0 || index + 10 > count; }
    /// The pile creeps a pixel right and up for every ten cards.
    static int discardOffset(int index) { return index / 10; }
    /// Back `index` of the stack of deck letter `stack` shows for the deck size and top letter.
    static bool backShows(int index, int deckSize, const std::string& topCard, const std::string& stack) {
        return deckSize > 0 && topCard == stack && index <= deckSize / 10;
    }
    /// The cards the special stop enlarges on the pile: aces, sevens, nines and queens.
    static bool needsSpecialAnimation(int number) {
        return number == 1 || number == 7 || number == 9 || number == 12;
    }
};

}  // namespace zt
