#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "conquian/system/ConquianSystem.h"

namespace zt::test {

/// The 40 cards are each held once: in the deck, a hand, a meld, on offer or on the discard pile.
inline void expectEveryCardOnceIn(const ConquianSystem& engine) {
    auto all = engine.allCards();
    std::sort(all.begin(), all.end());
    auto deck = ConquianRules::deckCodes();
    std::sort(deck.begin(), deck.end());
    ASSERT_EQ(all, deck);
}

/// Takes the card from wherever it lies; a card taken from a hand is replaced from the deck.
inline void takeCard(ConquianSystem& engine, const std::string& code) {
    auto drop = [&](std::vector<std::string>& v) {
        auto it = std::find(v.begin(), v.end(), code);
        if (it == v.end()) return false;
        v.erase(it);
        return true;
    };
    drop(engine.deck);
    drop(engine.discardPile);
    for (auto& [seat, h] : engine.hands) {
        if (!drop(h)) continue;
        h.push_back(engine.deck.front());
        engine.deck.erase(engine.deck.begin());
    }
}

/// Lays a meld on the seat's board, taking the cards from wherever they lie.
inline void layMeldOf(ConquianSystem& engine, const std::string& seat, const std::vector<std::string>& meld) {
    for (const auto& c : meld) takeCard(engine, c);
    engine.meldsInBoard[seat].push_back(meld);
}

}  // namespace zt::test
