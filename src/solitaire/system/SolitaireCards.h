#pragma once

#include <string>
#include <vector>

namespace zt {

/// The card arithmetic of Klondike on the kernel's int card codes (one deck, no jokers):
/// values 1 (ace) to 13 (king), suit indexes of the kernel (0 "c" hearts, 1 "o" diamonds,
/// 2 "p" clubs, 3 "e" spades). Piles are lists of codes, bottom first.
class SolitaireCards {
  public:
    static constexpr int HEARTS = 0;
    static constexpr int DIAMONDS = 1;
    static constexpr int CLUBS = 2;
    static constexpr int SPADES = 3;

    static int value(int code) { return (code >> 1) & 15; }
    static int suit(int code) { return (code >> 5) & 7; }
    static bool isRed(int code) { return suit(code) == HEARTS || suit(code) == DIAMONDS; }
    static bool isBlack(int code) { return suit(code) == CLUBS || suit(code) == SPADES; }
    static bool isDifferentColor(int a, int b) { return isRed(a) != isRed(b); }
    /// card1's value plus one is card2's.
    static bool isDesc(int card1, int card2) { return value(card1) + 1 == value(card2); }
    /// The code of a suit index and value (deck "a").
    static int make(int suitIndex, int value) { return ((suitIndex << 4 | value) << 1); }
    /// The suit index of a letter; -1 for anything but "c", "o", "p", "e".
    static int suitOf(const std::string& letter);
    static std::string suitLetter(int suitIndex);
    /// "p01a13" and the like.
    static std::string id(int code);
    static std::vector<std::string> ids(const std::vector<int>& codes);
    /// The code of a card id of the one deck; -1 for a text that is no such card.
    static int fromId(const std::string& cardId);
    /// A king on an empty column, or one lower and of the other colour than the column's top.
    static bool canPlay(int card, const std::vector<int>& column);
    /// An ace on an empty foundation, or one above its top (the suit is the caller's).
    static bool canMoveToStaticFoundation(int card, const std::vector<int>& foundation);
};

}  // namespace zt
