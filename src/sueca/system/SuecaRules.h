#pragma once

#include <string>
#include <vector>

namespace zt {

/// The card rules of Sueca on card codes ("e01a13": suit letter, two-digit value, deck letter,
/// two-digit weight): points, the order of two cards under a trump and a led suit, the winner of a
/// trick, following suit and the order of a sorted hand. Plain functions, shared by the engine,
/// its bot and the table's checks.
class SuecaRules {
  public:
    static constexpr int CARDS_PER_PLAYER = 10;
    static constexpr int DECK_SIZE = 40;
    static constexpr int HAND_POINTS = 120;

    /// The suit letter (first character); empty for an empty code.
    static std::string suitOf(const std::string& code);
    /// The face value 1 to 13; 0 when the code has no readable value.
    static int valueOf(const std::string& code);
    /// Card points: ace 11, seven 10, king 4, jack 3, queen 2, any other card 0.
    static int cardPoints(const std::string& code);
    /// Whether card1 beats card2 (true when card2 is empty): a trump beats a non-trump, then a card
    /// of the led suit beats one that is not; between two cards of the same standing the higher
    /// points win, or the higher face when both have none; equal points are not higher.
    static bool isCardHigherThan(const std::string& card1, const std::string& card2, const std::string& trump,
                                 const std::string& led);
    /// The best of the codes in the order given (empty codes skipped); empty for none.
    static std::string highestCard(const std::vector<std::string>& codes, const std::string& trump,
                                   const std::string& led);
    /// Whether the card may be played from the hand: it is held, and it follows the led suit when the
    /// hand holds that suit (anything goes on an empty table).
    static bool canPlay(const std::vector<std::string>& hand, const std::string& card,
                        const std::string& led);
    /// The hand sorted by suit "c", "e", "o", "p" and, within a suit, from the two up to the ace.
    static std::vector<std::string> sortedHand(std::vector<std::string> hand);
    /// The 40 codes of the deck in the engine's order: suit by suit "o", "e", "c", "p".
    static std::vector<std::string> deckCodes();
    /// Whether the code is one of the 40 cards of the deck.
    static bool isDeckCard(const std::string& code);
};

}  // namespace zt
