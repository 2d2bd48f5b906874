#pragma once

#include <algorithm>
#include <vector>

#include "solitaire/system/SolitaireCards.h"
#include "solitaire/system/SolitaireSystem.h"

namespace zt::test {

/// Lays all 52 cards in the engine's piles: `home` on the foundations, `stock` in the stock (bottom
/// first), one of `tops` face up on each column and every other card face down beneath them, aces
/// first so that they lie at the bottoms. The table shows it once the deal is rebuilt.
inline void layDeal(SolitaireSystem& engine, const std::vector<int>& tops, const std::vector<int>& stock,
                    const std::vector<int>& home = {}) {
    using C = SolitaireCards;
    auto among = [](const std::vector<int>& cards, int c) {
        return std::find(cards.begin(), cards.end(), c) != cards.end();
    };
    std::vector<int> rest;
    for (int v = 1; v <= 13; ++v)
        for (int s = 0; s < 4; ++s) {
            const int c = C::make(s, v);
            if (!among(tops, c) && !among(stock, c) && !among(home, c)) rest.push_back(c);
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
    for (int c : home) engine.getSuitFoundation(C::suit(c)).addCardAsInt(c);
}

/// A locked deal: each column face down under a red top card that fits nowhere, and three black
/// cards in the stock that fit nowhere either, so that no useful move is left however the stock is
/// turned.
inline void layLockedDeal(SolitaireSystem& engine) {
    using C = SolitaireCards;
    layDeal(engine,
            {C::make(C::HEARTS, 7), C::make(C::DIAMONDS, 7), C::make(C::HEARTS, 5), C::make(C::DIAMONDS, 5),
             C::make(C::HEARTS, 9), C::make(C::DIAMONDS, 9), C::make(C::HEARTS, 3)},
            {C::make(C::CLUBS, 13), C::make(C::SPADES, 13), C::make(C::CLUBS, 11)});
}

/// A locked deal with the spades ace to 5 home: the spades 5 could come back down onto the red 6 and
/// take the red 4, but a card once home stays there, so no useful move is left.
inline void layLockedDealWithSpadesHome(SolitaireSystem& engine) {
    using C = SolitaireCards;
    std::vector<int> home;
    for (int v = 1; v <= 5; ++v) home.push_back(C::make(C::SPADES, v));
    layDeal(engine,
            {C::make(C::HEARTS, 7), C::make(C::DIAMONDS, 7), C::make(C::HEARTS, 5), C::make(C::DIAMONDS, 6),
             C::make(C::HEARTS, 9), C::make(C::DIAMONDS, 9), C::make(C::HEARTS, 4)},
            {C::make(C::CLUBS, 13), C::make(C::SPADES, 13), C::make(C::CLUBS, 11)}, home);
}

}  // namespace zt::test
