/*
 * Builds the fixed deck of one tutorial hand: the constructor picks the script and records the
 * keys of its group cards, and getDeckPredefined uses those keys to leave them out of the
 * unscripted part.
 */
#include "truco/offline/TrucoTutorialCardsFiller.h"

#include <algorithm>

namespace zt {

// scripts must not be empty and must outlive this object, which keeps a reference into it. With
// twelve scripts, hand 12 takes index 11, while 0 and 13 take index 0.
TrucoTutorialCardsFiller::TrucoTutorialCardsFiller(int hand, const std::vector<Script>& scripts)
    : currentGame(hand),
      script(hand >= 1 && static_cast<size_t>(hand) <= scripts.size() ? scripts[static_cast<size_t>(hand - 1)]
                                                                      : scripts.front()) {
    initInsertedCards();
}

std::string TrucoTutorialCardsFiller::key(const TrucoCard& card) {
    return std::to_string(card.rankId) + "," + std::to_string(card.suitId);
}

void TrucoTutorialCardsFiller::initInsertedCards() {
    insertedCards.clear();
    for (const auto& group : script.groups)
        for (const char* id : group)
            if (auto c = TrucoCard::fromId(id)) insertedCards.push_back(key(*c));
}

std::vector<TrucoCardPtr> TrucoTutorialCardsFiller::getDeckPredefined() {
    deck.clear();
    if (script.vira) {
        if (auto v = TrucoCard::fromId(script.vira)) {
            deck.push_back(v);
            // Recorded before the loop below, which would otherwise add the vira a second time.
            insertedCards.push_back(key(*v));
        }
    }
    for (const auto& c : TrucoCard::orderedDeck())
        if (std::find(insertedCards.begin(), insertedCards.end(), key(*c)) == insertedCards.end())
            deck.push_back(c);
    // Runs backwards so that groups[0][0] ends up last in the deck and groups[0][1] just before
    // it.
    for (int g = 3; g >= 0; --g)
        for (int k = 2; k >= 0; --k)
            if (auto c = TrucoCard::fromId(script.groups[g][k])) deck.push_back(c);
    return deck;
}

}  // namespace zt
