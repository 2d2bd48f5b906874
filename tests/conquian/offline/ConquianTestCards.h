#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "ConquianPile.h"
#include "conquian/system/ConquianSystem.h"

namespace zt::test {

/// The 40 cards are each in one place: held once (in the deck, a hand, a meld or on offer), or gone
/// to the discard pile.
inline void expectEveryCardOnceIn(const ConquianSystem& engine, const ConquianPile& pile) {
    auto held = engine.heldCards();
    std::sort(held.begin(), held.end());
    auto deck = ConquianRules::deckCodes();
    std::sort(deck.begin(), deck.end());
    ASSERT_EQ(std::adjacent_find(held.begin(), held.end()), held.end()) << "a card held twice";
    std::vector<std::string> strange, gone;
    std::set_difference(held.begin(), held.end(), deck.begin(), deck.end(), std::back_inserter(strange));
    EXPECT_TRUE(strange.empty()) << "a card that is none of the 40: " << strange.front();
    std::set_difference(deck.begin(), deck.end(), held.begin(), held.end(), std::back_inserter(gone));
    for (const auto& c : gone) EXPECT_TRUE(pile.holds(c)) << c << " is neither held nor on the discard pile";
}

/// Takes the card from wherever it is held (a card on the pile is held nowhere); a card taken from a
/// hand is replaced from the deck.
inline void takeCard(ConquianSystem& engine, const std::string& code) {
    auto drop = [&](std::vector<std::string>& v) {
        auto it = std::find(v.begin(), v.end(), code);
        if (it == v.end()) return false;
        v.erase(it);
        return true;
    };
    drop(engine.deck);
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
