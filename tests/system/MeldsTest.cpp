/*
 * Checks card melds, meaning sets of one number and runs of one suit, and the combination
 * generator that ships beside them. The first tests pin the two basic judgements, isTOK and
 * isValidSeq, with tables of cases. Later ones go on to listing the melds of a hand and choosing
 * among those that share cards. Several calls reorder the list they are given, so some tests
 * compare the argument after the call as well as the result. The last tests check the generator's
 * order, totals and refusals by walking real combinations.
 */
#include <gtest/gtest.h>

#include "system/CombinationGenerator.h"
#include "system/MeldsHandler.h"
#include "system/SysError.h"

using namespace zt;
using Ids = MeldsHandler::Ids;
using Melds = MeldsHandler::Melds;

namespace {
// Card ids read as a suit letter, a two-digit number, a letter that tells equal cards apart, and a
// two-digit weight. So c05a04 and c05b04 are the same five of one suit, and c01a13 is an ace of
// weight 13.
const Ids NONE;
const std::string J = "x02a01";  // a joker of another suit
}  // namespace

// The limits are judged together with the repeated suits. Four fives in three suits pass with
// doubled set and a maximum of 3, yet the same cards fail at a maximum of 4, or once doubled is
// off. A joker counts towards the maximum too: four suits plus a joker make five against 4 and
// fail. Two jokers beside two natural cards are refused.
TEST(Melds, IsTOKTable) {
    struct Case {
        Ids cards;
        Ids jokers;
        bool doubled;
        int needed, max;
        bool expected;
    } cases[] = {
        {{"c05a04", "o05a04", "p05a04"}, NONE, true, 3, 3, true},
        {{"c05a04", "o05a04", "p05a04", "e05a04"}, NONE, true, 3, 3, false},
        {{"c05a04", "o05a04", "p05a04", "e05a04"}, NONE, true, 3, 4, true},
        {{"c05a04", "o05a04", "p05a04", "c05b04"}, NONE, true, 3, 4, false},
        {{"c05a04", "o05a04", "p05a04", "c05b04"}, NONE, true, 3, 3, true},
        {{"c05a04", "o05a04", "p05a04", "c05b04"}, NONE, false, 3, 3, false},
        {{"c05a04", "o05a04", J}, {J}, true, 3, 3, true},
        {{J, "c05a04", "o05a04"}, {J}, true, 3, 3, true},
        {{"c05a04", J, "o05a04"}, {J}, true, 3, 3, true},
        {{"c05a04", "c05b04", J}, {J}, true, 3, 3, false},
        {{"c05a04", "o05a04", "p05a04", "e05a04", J}, {J}, true, 3, 4, false},
        {{"c05a04", "o05a04", "p05a04", J}, {J}, true, 3, 4, true},
        {{"c05a04", "o05a04", J, "y02a01"}, {J, "y02a01"}, true, 3, 4, false},
        {{"c05a04", "o05a04"}, NONE, true, 3, 3, false},
        {{"c05a04", "o06a05", "p05a04"}, NONE, true, 3, 3, false},
        {{"c05a04", "c05b04", "c05a04"}, NONE, true, 1, 3, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MeldsHandler::isTOK(c.cards, c.jokers, c.doubled, c.needed, c.max), c.expected)
            << ::testing::PrintToString(c.cards);
}

// One joker may fill one gap or extend an end. From 3 and 5 it goes between them, while 3 and 6
// would need two. The rows with two jokers are refused even where the gaps would add up, as in 3,
// 5, 7. An ace may stand below the two or, with aceAfterKing, above the king, but a run never
// wraps through it: king, ace, two fails.
TEST(Melds, IsValidSeqWithJokers) {
    struct Case {
        Ids cards;
        Ids jokers;
        bool aceAfterKing;
        bool expected;
        // A refused case leaves this empty, because the order of the list after a refusal is not
        // compared.
        Ids after;  // the arrangement when valid
    } cases[] = {
        {{"c03a02", "c05a04", J}, {J}, true, true, {"c03a02", J, "c05a04"}},
        {{"c03a02", "c06a05", J}, {J}, true, false, {}},
        {{"c03a02", "c05a04", "c07a06", J, "y02a01"}, {J, "y02a01"}, true, false, {}},
        {{"c05a04", "c06a05", J, "y02a01"}, {J, "y02a01"}, true, false, {}},
        {{"c05a04", "c06a05", J}, {J}, true, true, {"c05a04", "c06a05", J}},
        {{"c12a11", "c13a12", "c01a13"}, NONE, true, true, {"c12a11", "c13a12", "c01a13"}},
        {{"c12a11", "c13a12", "c01a13"}, NONE, false, false, {}},
        {{"c13a12", "c01a13", "c02a01"}, NONE, true, false, {}},
        {{"c01a13", "c02a01", "c03a02"}, NONE, true, true, {"c01a13", "c02a01", "c03a02"}},
        {{"c03a02", "o04a03", "c05a04"}, NONE, true, false, {}},
        {{"c03a02", "c03b02", "c04a03"}, NONE, true, false, {}},
        // A joker card of the suit and the missing number stands as itself.
        {{"o02a01", "o04a03", "o03a02"}, {"o03a02"}, true, true, {"o02a01", "o04a03", "o03a02"}},
    };
    for (const auto& c : cases) {
        // The check rearranges its argument, so it works on a copy and the table row stays as
        // written for the failure message.
        Ids list = c.cards;
        // The suit comes from the first card, which is why each row starts with a natural card and
        // not with the joker.
        EXPECT_EQ(MeldsHandler::isValidSeq(list, c.jokers, c.cards[0].substr(0, 1), false, c.aceAfterKing),
                  c.expected)
            << ::testing::PrintToString(c.cards);
        if (c.expected) {
            EXPECT_EQ(list, c.after) << ::testing::PrintToString(c.cards);
        }
    }
    // Two cards are too short for a run unless the sixth argument is set.
    Ids two = {"c03a02", "c04a03"};
    EXPECT_FALSE(MeldsHandler::isValidSeq(two, NONE, "c", false));
    EXPECT_TRUE(MeldsHandler::isValidSeq(two, NONE, "c", false, true, true));
    Ids all;
    // The weights are all 00 here, so the run of thirteen can pass only if the numbers 01 to 13
    // are what gets compared.
    for (int v = 1; v <= 13; ++v)
        all.push_back("e" + std::string(v < 10 ? "0" : "") + std::to_string(v) + "a00");
    EXPECT_TRUE(MeldsHandler::isValidSeq(all, NONE, "e", false));
    // The last argument moves the ace behind the king: ace, queen, king comes back as queen, king,
    // ace.
    Ids high = {"c01a13", "c12a11", "c13a12"};
    EXPECT_TRUE(MeldsHandler::isValidSeq(high, NONE, "c", false, true, false, true));
    EXPECT_EQ(high, (Ids{"c12a11", "c13a12", "c01a13"}));
}

TEST(Melds, SequencesAndSetsOfAHand) {
    Ids hearts = {"c05a04", "c06a05", "c07a06", "c08a07"};
    // Shorter runs come first, and runs of equal length follow their starting card: 5-6-7, then
    // 6-7-8, then 5-6-7-8.
    Melds seqs = MeldsHandler::getSequences(hearts, NONE, false);
    EXPECT_EQ(seqs, (Melds{{"c05a04", "c06a05", "c07a06"},
                           {"c06a05", "c07a06", "c08a07"},
                           {"c05a04", "c06a05", "c07a06", "c08a07"}}));
    // Six cards in a row would allow a run of six, but no listed run is longer than five.
    Ids six = {"c03a02", "c04a03", "c05a04", "c06a05", "c07a06", "c08a07"};
    for (const auto& s : MeldsHandler::getSequences(six, NONE, false)) EXPECT_LE(s.size(), 5u);

    // The nines fill three cards but just two suits, so they give no set.
    Ids list = {"c05a04", "o05a04", "p05a04", "e09a08", "e09b08", "o09a08"};
    EXPECT_EQ(MeldsHandler::getTOKs(list, NONE, 3, 3), (Melds{{"c05a04", "o05a04", "p05a04"}}));
    EXPECT_EQ(list, (Ids{"c05a04", "o05a04", "p05a04", "e09a08", "e09b08", "o09a08"}));
    // Looking for sets sorts the caller's hand in place, by value first and then by suit: p5, c6,
    // c5 becomes c5, p5, c6. Code that keeps positions into the hand must allow for this.
    Ids unsorted = {"p05a04", "c06a05", "c05a04"};
    MeldsHandler::getTOKs(unsorted, NONE, 3, 3);
    EXPECT_EQ(unsorted, (Ids{"c05a04", "p05a04", "c06a05"}));
}

TEST(Melds, BestMeldsAndConflicts) {
    // The five of suit c fits both a set and a run. Giving it to the set leaves 6-7-8 as a run and
    // uses six cards, while the run 5-6-7-8 would use four.
    Ids hand = {"c05a04", "c06a05", "c07a06", "c08a07", "o05a04", "p05a04"};
    Melds best = MeldsHandler::getBestMelds(hand, NONE, 3, 3);
    EXPECT_EQ(best, (Melds{{"c05a04", "o05a04", "p05a04"}, {"c06a05", "c07a06", "c08a07"}}));

    Ids empty;
    EXPECT_TRUE(MeldsHandler::getBestMelds(empty, NONE, 3, 3).empty());
    Ids nothing = {"c05a04", "o09a08"};
    EXPECT_TRUE(MeldsHandler::getBestMelds(nothing, NONE, 3, 3).empty());

    Melds conflicting = {{"c05a04", "o05a04", "p05a04"},
                         {"c05a04", "c06a05", "c07a06", "c08a07"},
                         {"c06a05", "c07a06", "c08a07"}};
    // The middle meld shares cards with both others. Dropping it keeps two disjoint melds, where
    // keeping it would leave one.
    EXPECT_EQ(MeldsHandler::resolveConflict(conflicting), (Melds{conflicting[0], conflicting[2]}));
    EXPECT_EQ(MeldsHandler::resolveConflict({conflicting[1]}), (Melds{conflicting[1]}));
    EXPECT_TRUE(MeldsHandler::resolveConflict({}).empty());

    // Melds are ordered by the first hand card they contain. Both runs hold c08a07 and keep their
    // mutual order, and the set follows through p05a04.
    Ids order = {"c08a07", "p05a04"};
    EXPECT_EQ(MeldsHandler::setMeldsOrderInHand(conflicting, order),
              (Melds{conflicting[1], conflicting[2], conflicting[0]}));
    // The melds follow the hand as the search sorted it (by value), not as given.
    Ids all = {"c08a07", "c06a05", "c07a06", "o05a04", "p05a04", "c05a04"};
    EXPECT_EQ(MeldsHandler::getBestMeldsInOrderWithoutConflics(all, NONE, 3, 3),
              (Melds{{"c05a04", "o05a04", "p05a04"}, {"c06a05", "c07a06", "c08a07"}}));
}

TEST(Melds, BestMeldsWithAJokerAndCardToFind) {
    // The joker is passed beside the hand and is not part of it. Both 5-6 and the pair of nines
    // would need it.
    Ids hand = {"c05a04", "c06a05", "o09a08", "p09a08", "e12a11"};
    Melds best = MeldsHandler::getBestMelds(hand, {J}, 3, 3);
    // Two melds need two jokers: one meld of three and leftovers close to going out.
    ASSERT_EQ(best.size(), 1u);
    EXPECT_EQ(best[0].size(), 3u);

    Ids hand2 = {"c05a04", "c06a05", "c07a06", "o07a06", "p07a06"};
    // With a card to find, the meld must contain it. Both candidates need c07a06, and the set wins
    // because the run lacks o07a06.
    Melds withSeven = MeldsHandler::getBestMelds(hand2, NONE, 3, 3, true, false, std::string("o07a06"));
    EXPECT_EQ(withSeven, (Melds{{"c07a06", "o07a06", "p07a06"}}));
    Ids hand3 = hand2;
    Melds most =
        MeldsHandler::getBestMeldWithCardToFind(hand3, NONE, 3, 3, true, false, std::string("c05a04"));
    EXPECT_EQ(most, (Melds{{"c05a04", "c06a05", "c07a06"}}));
}

TEST(Melds, ByPointsAndCardPoints) {
    // The sum fits ten for the king, one for the ace and nine for the nine, so the ace's weight of
    // 13 plays no part.
    EXPECT_EQ(MeldsHandler::sumCardPoints({"c13a12", "c01a13", "c09a08"}), 20);
    Ids hand = {"c11a10", "c12a11", "c13a12", "o02a01", "p02a01", "e02a01"};
    Melds best = MeldsHandler::getBestMeldsByPoints(hand, NONE, 3, 3);
    EXPECT_EQ(best, (Melds{{"e02a01", "o02a01", "p02a01"}, {"c11a10", "c12a11", "c13a12"}}));
}

TEST(Melds, AllPossibleMeldsAtLastTwoCards) {
    // A minimum of 2 lets the pair 5-6 count as a meld. The nine joins nothing, and a single card
    // gives no combination.
    Ids hand = {"c05a04", "c06a05", "o09a08"};
    auto combos = MeldsHandler::getAllPossibleMeldsAtLastTwoCards(hand, NONE, 2, 4);
    ASSERT_EQ(combos.size(), 1u);
    EXPECT_EQ(combos[0], (Melds{{"c05a04", "c06a05"}}));
    Ids one = {"c05a04"};
    EXPECT_TRUE(MeldsHandler::getAllPossibleMeldsAtLastTwoCards(one, NONE, 2, 4).empty());
}

TEST(Melds, IsValidMeld) {
    Ids set = {"c05a04", "o05a04", "p05a04"};
    EXPECT_TRUE(MeldsHandler::isValidMeld(set, NONE, false));
    Ids seq = {"c03a02", "c05a04", J};
    EXPECT_TRUE(MeldsHandler::isValidMeld(seq, {J}, false));
    Ids two = {"c05a04", "o05a04"};
    EXPECT_FALSE(MeldsHandler::isValidMeld(two, NONE, false));
    Ids byWeight = {"o01a01", "o02a02", "o03a03"};
    EXPECT_TRUE(MeldsHandler::isValidMeld(byWeight, NONE, true, false, 3, 4, false));
    // With the flag set the number is read from the weight, 08 and not 11. An id too short to hold
    // a number gives 0.
    EXPECT_EQ(MeldsHandler::getNumber("o11a08", true), 8);
    EXPECT_EQ(MeldsHandler::getNumber("x00x00", true), 0);
    EXPECT_EQ(MeldsHandler::getNumber("c", false), 0);
}

TEST(Combinations, ComputeOrderAndShortcuts) {
    std::vector<int> items = {10, 20, 30};
    // Sizes grow from the minimum to the maximum, and each size follows the order of the items:
    // three singles, three pairs and one triple make seven.
    auto all = CombinationGenerator::compute<int>(items, 1, 3);
    EXPECT_EQ(all,
              (std::vector<std::vector<int>>{{10}, {20}, {30}, {10, 20}, {10, 30}, {20, 30}, {10, 20, 30}}));
    // The filter turns the three pairs away, leaving three singles and the triple.
    std::function<bool(std::vector<int>&)> odd = [](std::vector<int>& v) { return v.size() != 2; };
    EXPECT_EQ(CombinationGenerator::compute<int>(items, 1, 3, odd).size(), 4u);
    // Fewer items than the minimum size are handed back as one group.
    EXPECT_EQ(CombinationGenerator::compute<int>({7}, 3, 5), (std::vector<std::vector<int>>{{7}}));
    // When the size equals the number of items, the whole group is returned even though the filter
    // refuses it.
    EXPECT_EQ(CombinationGenerator::compute<int>(items, 3, 3, [](std::vector<int>&) { return false; }).size(),
              1u);
    EXPECT_TRUE(CombinationGenerator::compute<int>({}, 1, 3).empty());
    EXPECT_TRUE(CombinationGenerator::compute<int>(items, 0, 0).empty());
}

// Counted through factorials in doubles, 23 choose 2 came out as 253.00000000000003,
// so one more combination than exists was handed out.
TEST(Combinations, CompleteForTwentyThreeAndForty) {
    for (int n : {23, 40}) {
        for (int r = 0; r <= n; ++r) {
            const uint64_t expected = CombinationGenerator::binomial(n, r);
            // For 23 every size is walked, the largest being 1352078. For 40 the walk covers sizes
            // 0 to 5 and 35 to 40, since 40 choose 6 is already 3838380.
            if (expected > 2000000) continue;  // counted below without walking
            CombinationGenerator gen(n, r);
            ASSERT_EQ(gen.getTotal(), expected);
            uint64_t count = 0;
            std::vector<int> last;
            while (gen.hasMore()) {
                const auto& c = gen.getNext();
                // Strictly rising order rules out repeats, so a matching count means that none is
                // missing.
                if (count > 0) {
                    ASSERT_TRUE(std::lexicographical_compare(last.begin(), last.end(), c.begin(), c.end()));
                }
                last = c;
                ++count;
            }
            EXPECT_EQ(count, expected) << n << " " << r;
            // The walk ends on the highest indexes: for 23 choose 3 these are 20, 21 and 22.
            for (int i = 0; i < r; ++i) EXPECT_EQ(last[i], n - r + i);
        }
    }
    EXPECT_EQ(CombinationGenerator::binomial(23, 11), 1352078u);
    EXPECT_EQ(CombinationGenerator::binomial(40, 20), 137846528820u);
    // This total still fits 64 unsigned bits but not signed ones. 100 choose 50 does not fit at
    // all and throws instead of wrapping round.
    EXPECT_EQ(CombinationGenerator::binomial(67, 33), 14226520737620288370u);
    EXPECT_THROW(CombinationGenerator::binomial(100, 50), SysError);
}

TEST(Combinations, RefusesBadSizes) {
    try {
        // The total comes first and the group size second. The catch block exists to read the
        // message, and FAIL reports a constructor that does not throw.
        CombinationGenerator g(3, 5);
        FAIL();
    } catch (const SysError& e) {
        EXPECT_STREQ(e.what(), "group size(5) smaller than total elements (3)");
    }
    EXPECT_THROW(CombinationGenerator(0, 0), SysError);
}
