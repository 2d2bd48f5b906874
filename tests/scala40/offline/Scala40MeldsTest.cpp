/*
 * Checks the rules for melds without an engine or table: the points of a meld and of a hand, which
 * groups are valid, and which melds the search picks. Cards are plain ids and the functions are
 * called directly, so no order of calls matters. Most tests run a table of hand-worked cases and
 * print the meld that failed.
 */
#include <algorithm>

#include "Scala40Fixture.h"
#include "scala40/system/Scala40MeldsUtils.h"
#include "system/MeldsHandler.h"

namespace zt::test {

namespace {

using Ids = std::vector<std::string>;

struct PointsCase {
    Ids meld;
    int points;
};

struct MeldCase {
    Ids meld;
    bool valid;
};

// Tells whether a card lies in at least one of the melds.
bool holds(const std::vector<Ids>& melds, const std::string& card) {
    return std::any_of(melds.begin(), melds.end(),
                       [&](const Ids& m) { return std::find(m.begin(), m.end(), card) != m.end(); });
}

}  // namespace

// Hand-worked opening points.
TEST(Scala40Melds, MeldPointsCountTheJokerAsTheCardItStandsFor) {
    // Court cards count 10. An ace counts 1 below a two and 11 above a king or in a set. In x, 2,
    // 3 the joker is the four, not the ace: 4 + 2 + 3 = 9. After queen and king it is the high
    // ace: 10 + 10 + 11 = 31.
    const std::vector<PointsCase> cases{
        {{"c12a00", "c13a00", "c01a00"}, 31},
        {{"c01a00", "c02a00", "c03a00"}, 6},
        {{"x00a00", "c02a00", "c03a00"}, 9},
        {{"c05a00", "x00a00", "c07a00"}, 18},
        {{"c11a00", "c12a00", "x00a00"}, 30},
        {{"c12a00", "c13a00", "y00b00"}, 31},
        {{"x00a00", "c13a00", "c01a00"}, 31},
        {{"c11a00", "x00a00", "c13a00", "c01a00"}, 41},
        {{"c10a00", "c11a00", "c12a00", "c13a00", "c01a00"}, 51},
        {{"c05a00", "e05a00", "o05b00"}, 15},
        {{"c05a00", "e05a00", "x00a00"}, 15},
        {{"c13a00", "e13a00", "x00a00"}, 30},
        {{"c01a00", "e01a00", "o01a00"}, 33},
        {{"c01a00", "e01a00", "x00b00"}, 33},
        {{"c01a00", "e01a00", "o01a00", "p01b00"}, 44},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Scala40MeldsUtils::calcMeldPoints(c.meld), c.points) << ::testing::PrintToString(c.meld);
    // The first case gives 31 and the tenth 15, so inserting a case before either one shifts these
    // indexes.
    EXPECT_EQ(Scala40System::countPlayerPoints({cases[0].meld, cases[9].meld}), 46);
}

TEST(Scala40Melds, HandPointsChargeJokersAndAces) {
    // The king is 10 and the ace 11, which leaves 25 for the joker. An ace alone in the hand drops
    // to 1, as the next check shows.
    EXPECT_EQ(Scala40MeldsUtils::sumPointsInHand({"x00a00", "c01a00", "c13a00"}), 46);
    EXPECT_EQ(Scala40MeldsUtils::sumPointsInHand({"c01a00"}), 1);
    EXPECT_EQ(Scala40MeldsUtils::sumPointsInHand({"c01a00", "e02b00"}), 13);
    EXPECT_EQ(Scala40MeldsUtils::sumPointsInHand({"p09a00", "o10b00", "e11a00"}), 29);
    EXPECT_EQ(Scala40MeldsUtils::sumPointsInHand({}), 0);
}

TEST(Scala40Melds, SetsAndSequencesFollowTheRules) {
    Ids aceToKing;
    for (int v = 1; v <= 13; ++v)
        aceToKing.push_back("c" + std::string(v < 10 ? "0" : "") + std::to_string(v) + "a00");
    // The second deck's ace follows the king, so this run has an ace at both ends.
    Ids fourteen = aceToKing;
    fourteen.push_back("c01b00");
    // A run may not pass from king through ace to two. One joker cannot fill two gaps, two jokers
    // in a meld are refused even when each fills one gap, and a set may not repeat a suit or hold
    // five cards.
    const std::vector<MeldCase> cases{
        {{"c13a00", "c01a00", "c02a00"}, false},
        {{"c12a00", "c13a00", "c01a00"}, true},
        {{"c01a00", "c02a00", "c03a00"}, true},
        {aceToKing, true},
        {fourteen, true},
        {{"c05a00", "x00a00", "c08a00"}, false},
        {{"c05a00", "x00a00", "c07a00", "y00a00", "c09a00"}, false},
        {{"c05a00", "c05b00", "e05a00"}, false},
        {{"c05a00", "e05a00", "o05a00", "p05a00", "x00a00"}, false},
        {{"c13a00", "x00a00", "y00b00"}, false},
        {{"c05a00", "e05a00", "o05a00", "p05a00"}, true},
        {{"c05a00", "e05a00", "x00a00"}, true},
        {{"c05a00", "c06a00"}, false},
        {{"c05a00", "e06a00", "c07a00"}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Scala40MeldsUtils::isMeld(c.meld), c.valid) << ::testing::PrintToString(c.meld);
}

TEST(Scala40Melds, ASearchWithARequiredCardKeepsOnlyCombinationsThatUseIt) {
    // The hand holds a set worth 15, a run worth 30 and a nine that fits neither.
    const Ids hand{"c05a00", "e05a00", "o05a00", "p11a00", "p12a00", "p13a00", "e09b00"};
    // The card is in no meld: nothing, though other melds exist.
    EXPECT_TRUE(Scala40System::getBestMelds(hand, std::string("e09b00")).empty());
    const auto withKing = Scala40System::getBestMelds(hand, std::string("p13a00"));
    ASSERT_FALSE(withKing.empty());
    EXPECT_TRUE(holds(withKing, "p13a00"));
    // The required king needs to be in just one meld. The set of fives is still added: 30 + 15 =
    // 45.
    EXPECT_EQ(Scala40System::countPlayerPoints(withKing), 45);
    const auto any = Scala40System::getBestMelds(hand);
    EXPECT_EQ(any.size(), 2u);
}

TEST(Scala40Melds, TheHandOfAKingAndTwoJokersYieldsNoMeld) {
    EXPECT_TRUE(Scala40System::getBestMelds({"c13a00", "x00a00", "y00b00"}).empty());
    // Requiring the king does not change the result, as the only possible group has two jokers.
    EXPECT_TRUE(Scala40System::getBestMelds({"c13a00", "x00a00", "y00b00"}, std::string("c13a00")).empty());
}

TEST(Scala40Melds, ABotsSearchIsLimitedByItsHandSizeAndJokers) {
    // The hand is filled with copies of one card, since only its size and its jokers are being
    // varied.
    const auto hand = [](int n, int jokers) {
        Ids h;
        for (int i = 0; i < jokers; ++i) h.push_back(i % 2 ? "y00a00" : "x00a00");
        while (static_cast<int>(h.size()) < n) h.push_back("c05a00");
        return h;
    };
    // Four or six cards allow one meld and seven allow two, as if one card were kept back.
    // Fourteen give 3, not 4, and two jokers lower that to 2.
    EXPECT_EQ(Scala40System::meldLimit(hand(14, 0), true), 3);
    EXPECT_EQ(Scala40System::meldLimit(hand(14, 2), true), 2);
    EXPECT_EQ(Scala40System::meldLimit(hand(7, 0), true), 2);
    EXPECT_EQ(Scala40System::meldLimit(hand(4, 0), true), 1);
    EXPECT_EQ(Scala40System::meldLimit(hand(6, 0), true), 1);
    EXPECT_EQ(Scala40System::meldLimit(hand(3, 0), true), 0);
    EXPECT_EQ(Scala40System::meldLimit(hand(14, 0), false), 0);
}

}  // namespace zt::test

namespace zt::test {

TEST(Scala40Melds, OfCombinationsWithEqualPointsTheFirstEnumeratedWins) {
    const Ids hand{"c05a00", "e05a00", "o05a00", "e05b00"};
    Ids naturals = hand;
    const auto all =
        MeldsHandler::getAllPossibleMelds(naturals, {}, 3, 4, true, false, std::string("c05a00"), true, 3);
    // With fewer than two combinations there would be no tie to decide.
    ASSERT_GE(all.size(), 2u);
    EXPECT_EQ(Scala40MeldsUtils::calcMeldPoints(all[0][0]), Scala40MeldsUtils::calcMeldPoints(all[1][0]));
    // Both sets of three are worth 15, so the order of enumeration alone decides. Changing that
    // order would change which cards are laid.
    EXPECT_EQ(Scala40System::getBestMelds(hand, std::string("c05a00")), all[0]);
}

}  // namespace zt::test
