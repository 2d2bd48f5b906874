#include <gtest/gtest.h>

#include "sueca/system/SuecaRules.h"

namespace zt::test {

namespace {

struct OrderCase {
    const char* card1;
    const char* card2;
    const char* trump;
    const char* led;
    bool higher;
};

// Hand-worked cases of the card order: trumps first, then the led suit, then points (faces without points).
const OrderCase ORDER_CASES[] = {
    {"c02a03", "o01a13", "c", "o", true},   // the lowest trump beats the led suit's ace
    {"o01a13", "c02a03", "c", "o", false},  //   and the other way round
    {"o07a12", "o13a11", "c", "o", true},   // seven beats king
    {"o01a13", "o07a12", "c", "o", true},   // ace beats seven
    {"o11a10", "o12a09", "c", "o", true},   // jack beats queen
    {"o06a07", "o02a03", "c", "o", true},   // among cards without points the six beats the two
    {"o02a03", "o06a07", "c", "o", false},  //
    {"e01a13", "o02a03", "c", "o", false},  // a third suit's ace never beats the led suit
    {"c01a13", "c07a12", "c", "o", true},   // the trump ace beats the trump seven
    {"o05a06", "", "c", "o", true},         // anything beats no card
    {"o13a11", "o13a11", "c", "o", false},  // equal is not higher
};

}  // namespace

TEST(SuecaRulesTest, CardOrderFollowsTrumpLedSuitAndPoints) {
    for (const auto& c : ORDER_CASES)
        EXPECT_EQ(SuecaRules::isCardHigherThan(c.card1, c.card2, c.trump, c.led), c.higher)
            << c.card1 << " vs " << c.card2 << " trump " << c.trump << " led " << c.led;
}

TEST(SuecaRulesTest, TrickGoesToHighestTrumpElseHighestOfLedSuit) {
    EXPECT_EQ(SuecaRules::highestCard({"o01a13", "c02a03", "o07a12", "e01a13"}, "c", "o"), "c02a03");
    EXPECT_EQ(SuecaRules::highestCard({"o02a03", "e01a13", "o06a07", "p01a13"}, "c", "o"), "o06a07");
    EXPECT_EQ(SuecaRules::highestCard({"", "o12a09", ""}, "c", "o"), "o12a09");
    EXPECT_EQ(SuecaRules::highestCard({}, "c", "o"), "");
}

TEST(SuecaRulesTest, PointsAndDeck) {
    int total = 0;
    for (const auto& c : SuecaRules::deckCodes()) total += SuecaRules::cardPoints(c);
    EXPECT_EQ(SuecaRules::deckCodes().size(), 40u);
    EXPECT_EQ(total, 120);
    EXPECT_EQ(SuecaRules::cardPoints("e01a13"), 11);
    EXPECT_EQ(SuecaRules::cardPoints("e07a12"), 10);
    EXPECT_EQ(SuecaRules::cardPoints("e13a11"), 4);
    EXPECT_EQ(SuecaRules::cardPoints("e11a10"), 3);
    EXPECT_EQ(SuecaRules::cardPoints("e12a09"), 2);
    EXPECT_EQ(SuecaRules::cardPoints("e06a07"), 0);
    EXPECT_EQ(SuecaRules::cardPoints("junk"), 0);
    EXPECT_TRUE(SuecaRules::isDeckCard("p13a11"));
    EXPECT_FALSE(SuecaRules::isDeckCard("p08a08"));
}

TEST(SuecaRulesTest, FollowingSuitIsRequiredWhenPossible) {
    const std::vector<std::string> hand = {"o02a03", "c01a13", "e05a06"};
    EXPECT_TRUE(SuecaRules::canPlay(hand, "o02a03", "o"));
    EXPECT_FALSE(SuecaRules::canPlay(hand, "c01a13", "o"));  // a renege
    EXPECT_TRUE(SuecaRules::canPlay(hand, "c01a13", "p"));   // void in the led suit: anything
    EXPECT_TRUE(SuecaRules::canPlay(hand, "e05a06", ""));    // a lead
    EXPECT_FALSE(SuecaRules::canPlay(hand, "p01a13", ""));   // not held
}

TEST(SuecaRulesTest, SortedHandBySuitThenFromTwoToAce) {
    EXPECT_EQ(
        SuecaRules::sortedHand({"o01a13", "c02a03", "o02a03", "p07a12", "c07a12", "e12a09", "c11a10"}),
        (std::vector<std::string>{"c02a03", "c11a10", "c07a12", "e12a09", "o02a03", "o01a13", "p07a12"}));
}

}  // namespace zt::test
