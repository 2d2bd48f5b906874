#pragma once

#include <algorithm>
#include <vector>

#include "solitaire/system/SolitaireCards.h"
#include "solitaire/system/SolitaireSystem.h"

namespace zt::test {

/// Lays a locked deal of all 52 cards in the engine's piles: each column face down under a red top
/// card that fits nowhere, and three black cards in the stock that fit nowhere either, so that no
/// useful move is left however the stock is turned. The table shows it once the deal is rebuilt.
inline void layLockedDeal(SolitaireSystem& engine) {
    using C = SolitaireCards;
    const std::vector<int> tops = {C::make(C::HEARTS, 7),   C::make(C::DIAMONDS, 7), C::make(C::HEARTS, 5),
                                   C::make(C::DIAMONDS, 5), C::make(C::HEARTS, 9),   C::make(C::DIAMONDS, 9),
                                   C::make(C::HEARTS, 3)};
    const std::vector<int> stock = {C::make(C::CLUBS, 13), C::make(C::SPADES, 13), C::make(C::CLUBS, 11)};
    std::vector<int> rest;
    // Aces first, so that they lie at the bottoms, far under the tops.
    for (int v = 1; v <= 13; ++v)
        for (int s = 0; s < 4; ++s) {
            const int c = C::make(s, v);
            if (std::find(tops.begin(), tops.end(), c) == tops.end() &&
                std::find(stock.begin(), stock.end(), c) == stock.end())
                rest.push_back(c);
        }
    for (int i = 1; i <= 7; ++i) engine.column(i).clear();
    for (size_t k = 0; k < rest.size(); ++k) engine.column(int(k % 7) + 1).addCardAsInt(rest[k]);
    for (int i = 1; i <= 7; ++i) {
        engine.column(i).addCardAsInt(tops[size_t(i - 1)]);
        engine.flippedQuantity[size_t(i - 1)] = engine.column(i).lenght() - 1;
    }
    engine.discard->clear();
    engine.deck->clear();
    for (int c : stock) engine.deck->addCardAsInt(c);
    for (int s = 0; s < 4; ++s) engine.getSuitFoundation(s).clear();
}

}  // namespace zt::test
