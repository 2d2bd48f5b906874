/*
 * Packs a meld step into one flat list of numbers and reads its cards and meld index back by
 * position.
 */
#include "buraco/tree/BuracoDataPlay.h"

#include "system/SysError.h"

namespace zt {

// Seat 2 laying cards 10 and 11 as a new meld gives {2, 2, 10, 11, -1, -1}. A negative card throws
// before setDataPlay runs, so the step keeps its former content.
void BuracoDataPlay::cardsFromHandToMeld(int handPos, const Cards& cards, int meldIdx,
                                         const Cards* cardsOnMeld) {
    std::vector<int> info{handPos, static_cast<int>(cards.size())};
    for (int c : cards) {
        if (c < 0) throw SysError("Nullpointer exception");
        info.push_back(c);
    }
    info.push_back(meldIdx);
    if (cardsOnMeld) {
        info.push_back(static_cast<int>(cardsOnMeld->size()));
        for (int c : *cardsOnMeld) {
            if (c < 0) throw SysError("Nullpointer exception");
            info.push_back(c);
        }
    } else {
        info.push_back(-1);
    }
    setDataPlay(BuracoDataPlayProtocol::CARDSFROMHANDTOMELD, std::move(info));
}

Cards BuracoDataPlay::stepCards() const {
    if (play != BuracoDataPlayProtocol::CARDSFROMHANDTOMELD || playInfo.size() < 2) return {};
    const int n = playInfo[1];
    return Cards(playInfo.begin() + 2, playInfo.begin() + 2 + n);
}

int BuracoDataPlay::stepMeldIdx() const {
    if (play != BuracoDataPlayProtocol::CARDSFROMHANDTOMELD || playInfo.size() < 2) return -1;
    // The index sits right after the n cards: with n = 2 it is at position 4.
    return playInfo[2 + playInfo[1]];
}

}  // namespace zt
