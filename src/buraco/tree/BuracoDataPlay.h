#pragma once

#include <vector>

#include "buraco/tree/TreeCards.h"

namespace zt {

/// The kinds of a candidate step.
struct BuracoDataPlayProtocol {
    static constexpr int GETCARDFROMDISCARDPILE = 0;
    static constexpr int GETCARDFROMDECK = 1;
    static constexpr int CARDSFROMHANDTOMELD = 4;
    static constexpr int DISCARDCARD = 5;
};

/// One step of a candidate plan; a new one is the empty step of a root.
/// playInfo of a meld step: seat, n, the n cards, meld index (-1 new), then
/// m and the m cards the meld held, or -1 alone.
class BuracoDataPlay {
  public:
    void cardsFromHandToMeld(int handPos, const Cards& cards, int meldIdx = -1,
                             const Cards* cardsOnMeld = nullptr);
    void getCardFromDiscardPile(int handPos) {
        setDataPlay(BuracoDataPlayProtocol::GETCARDFROMDISCARDPILE, {handPos});
    }
    void getCardFromDeck(int handPos) { setDataPlay(BuracoDataPlayProtocol::GETCARDFROMDECK, {handPos}); }
    void setDataPlay(int kind, std::vector<int> info) {
        play = kind;
        playInfo = std::move(info);
    }
    /// The cards of a meld step (empty for other kinds).
    Cards stepCards() const;
    int stepMeldIdx() const;

    int play = -1;
    std::vector<int> playInfo;
};

}  // namespace zt
