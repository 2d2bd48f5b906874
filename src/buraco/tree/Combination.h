#pragma once

#include <optional>
#include <string>

#include "buraco/tree/TreeCards.h"

namespace zt {

/// One meld to create or to extend, as a search hands it to the seat: the
/// meld's cards after the play and, for an existing meld, the cards it held.
class Combination {
  public:
    /// No meld index, or no cards already in the meld.
    bool hasToCreateNewMeld() const;
    const Cards& getCardsToCreateNewMeld() const { return sequence; }
    /// The sequence less one card of the same id for each card of the meld.
    Cards getCardsToAddOnMeld() const;
    /// The cards of the sequence whose id is in none of the meld's cards.
    Cards getCardsFromSequenceWithouthMeld() const;
    /// The diagnostic text: "|" score "," flag "," then each list that is set as its count and ids.
    std::string toString() const;
    /// The combination's fields to the trace, while the trace is on.
    void print(const std::string& info = "") const;

    double eval = 0;
    bool evalBinary = false;
    Cards sequence;
    /// Unset from the search; a combination read from a replay line has them empty.
    std::optional<Cards> cardsFromHand;
    std::optional<Cards> cardsFromDiscard;
    std::optional<Cards> cardsFromMeld;
    int meldIdx = -1;
};

}  // namespace zt
