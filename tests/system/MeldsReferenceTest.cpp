/*
 * Compares MeldsHandler with slower, plainly written versions of the same rules on random hands.
 * The first test checks the choice of the best combination against referenceBest(), the second
 * checks the full enumeration against CombinationGenerator with a filter for shared cards. Results
 * are compared in order, not as sets. Fixed seeds let a failing hand come back on the next run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "system/CombinationGenerator.h"
#include "system/MeldsHandler.h"

using namespace zt;
using Ids = MeldsHandler::Ids;
using Melds = MeldsHandler::Melds;

namespace {

// The weight is one less than the value, with 13 for the ace: value 5 gives c05a04 and value 1
// gives c01a13.
std::string cardId(char suit, int value, char deck) {
    char b[8];
    std::snprintf(b, sizeof b, "%c%02d%c%02d", suit, value, deck, value == 1 ? 13 : value - 1);
    return b;
}

/// The selection rule written out plainly over every combination.
Melds referenceBest(Ids normalCards, const Ids& jokers, int tokMin, int tokMax,
                    const std::optional<std::string>& card) {
    auto combos = MeldsHandler::getAllPossibleMelds(normalCards, jokers, tokMin, tokMax, true, false, card);
    Melds best;
    int bestCount = 0;
    bool bestGood = false;
    for (const auto& combo : combos) {
        int count = 0;
        Ids left = normalCards;
        for (const auto& meld : combo) {
            count += static_cast<int>(meld.size());
            // When a card is asked for, only melds that hold it take cards out of left, but count
            // has already grown by every meld.
            if (card && std::find(meld.begin(), meld.end(), *card) == meld.end()) continue;
            for (const auto& c : meld) {
                auto it = std::find(left.begin(), left.end(), c);
                if (it != left.end()) left.erase(it);
            }
        }
        // Up to two cards left over is good. Three or four are good only if they form a set, or a
        // sequence with one extra joker, x00x00, added.
        bool good = left.size() <= 2;
        if (left.size() == 3 || left.size() == 4) {
            Ids forSets = left;
            good = !MeldsHandler::getTOKs(forSets, jokers, tokMin, tokMax).empty();
            if (!good) {
                left.push_back("x00x00");
                good = !MeldsHandler::getSequences(left, {"x00x00"}, false, true).empty();
            }
        }
        // The first good combination wins even with fewer cards, but a larger count also wins
        // without being good: after a good 9, a 10 that is not good takes over and clears
        // bestGood, so a later good 9 can win again.
        const bool better = (good && !bestGood) || count > bestCount;
        if (!card) {
            if (better) {
                best = combo;
                bestCount = count;
                bestGood = good;
            }
        } else if (better) {
            // With a card asked for, the first better combination whose last meld holds it is
            // returned at once. The best values are not updated on this path, so an empty result
            // means that none was found.
            const auto& lastMeld = combo.back();
            if (std::find(lastMeld.begin(), lastMeld.end(), *card) != lastMeld.end()) return combo;
        }
    }
    return best;
}

}  // namespace

TEST(MeldsReference, BestMeldsMatchThePlainRuleOnRandomHands) {
    std::mt19937 rng(20240611);
    const char suits[] = {'c', 'o', 'p', 'e'};
    for (int round = 0; round < 400; ++round) {
        Ids hand;
        const int suitCount = 1 + static_cast<int>(rng() % 4);
        const int size = 6 + static_cast<int>(rng() % 6);
        // Repeated cards are drawn again. Even one suit offers 26 different cards over two decks,
        // more than the 11 needed at most, so the loop can end.
        while (static_cast<int>(hand.size()) < size) {
            const auto c =
                cardId(suits[rng() % suitCount], 1 + static_cast<int>(rng() % 13), rng() % 3 ? 'a' : 'b');
            if (std::find(hand.begin(), hand.end(), c) == hand.end()) hand.push_back(c);
        }
        Ids jokers;
        if (rng() % 2) jokers.push_back("x02a01");
        if (rng() % 3 == 0) jokers.push_back("y02a01");
        const int tokMax = rng() % 2 ? 3 : 4;
        std::optional<std::string> card;
        if (rng() % 4 == 0) card = hand[rng() % hand.size()];
        Ids mine = hand;
        EXPECT_EQ(MeldsHandler::getBestMelds(mine, jokers, 3, tokMax, true, false, card),
                  referenceBest(hand, jokers, 3, tokMax, card))
            << ::testing::PrintToString(hand) << " jokers " << ::testing::PrintToString(jokers);
    }
}

TEST(MeldsReference, AllPossibleMeldsMatchThePlainEnumeration) {
    std::mt19937 rng(99);
    const char suits[] = {'c', 'o', 'p', 'e'};
    for (int round = 0; round < 150; ++round) {
        Ids hand;
        const int size = 4 + static_cast<int>(rng() % 6);
        while (static_cast<int>(hand.size()) < size) {
            const auto c = cardId(suits[rng() % 2], 1 + static_cast<int>(rng() % 9), rng() % 3 ? 'a' : 'b');
            if (std::find(hand.begin(), hand.end(), c) == hand.end()) hand.push_back(c);
        }
        Ids jokers;
        if (rng() % 2) jokers.push_back("x02a01");
        Ids sorted = hand;
        // Sets go in before sequences, because the order of the candidates decides the order of
        // the combinations compared below.
        Melds cands = MeldsHandler::getTOKs(sorted, jokers, 3, 3);
        for (auto& s : MeldsHandler::getSequences(sorted, jokers, false)) cands.push_back(s);
        std::function<bool(Melds&)> disjoint = [](Melds& combo) {
            std::vector<std::string> seen;
            for (const auto& m : combo)
                for (const auto& c : m) {
                    if (std::find(seen.begin(), seen.end(), c) != seen.end()) return false;
                    seen.push_back(c);
                }
            return true;
        };
        // A meld takes at least three cards, so 9 cards and a joker allow 10 / 3 = 3 melds at
        // most.
        const int maxMelds = static_cast<int>((hand.size() + jokers.size()) / 3);
        auto expected = CombinationGenerator::compute<MeldsHandler::Meld>(cands, 1, maxMelds, disjoint);
        Ids mine = hand;
        EXPECT_EQ(MeldsHandler::getAllPossibleMelds(mine, jokers, 3, 3), expected)
            << ::testing::PrintToString(hand);
    }
}
