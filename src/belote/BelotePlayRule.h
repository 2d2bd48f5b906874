#pragma once

#include <string>
#include <vector>

#include "sueca/trick/TrickPlayRule.h"

namespace zt {

/// The Belote table's card points and its check of South's plays: follow suit; unable to, trump unless
/// the partner (North) holds the trick; any trump played must beat the best trump on the table when the
/// hand holds one that can. The refusals name "mustPlaySuit", "mustPlayAnyTrump" and "mustPlayHigherTrump".
class BelotePlayRule : public TrickPlayRule {
  public:
    /// Points of a card: trump jack 20, nine 14, ace 11, ten 10, king 4, queen 3; in the other suits
    /// (and while no trump is set) ace 11, ten 10, king 4, queen 3, jack 2; every other card 0.
    static int getCardPoints(const std::string& code, const std::string& trump);
    /// The card's value number ("01" the ace … "13" the king); 0 for a code that carries none.
    static int getCardNumber(const std::string& code);
    /// South's hand holds a card of the suit (none for an empty suit).
    static bool checkIfHasSuitOnHand(const TrickView& view, const std::string& suit) {
        return holdsSuit(view.southHand, suit);
    }
    static bool isCardHigherThan(const std::string& a, const std::string& b, const std::string& trump,
                                 const std::string& led);
    /// The best card on the table (taken SOUTH, NORTH, EAST, WEST) with its seat; empty for none.
    static std::pair<std::string, std::string> highestOnBoard(const TrickView& view);
    /// Whether a trump may be played: the best card is no trump, or this one beats it, or no trump in the
    /// hand beats it.
    static bool checkIfItsHigherTrumpYouCanPlay(const TrickView& view, const std::string& card);

    PlayCheck check(const TrickView& view, const std::string& card) const override;
};

}  // namespace zt
