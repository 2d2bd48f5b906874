// The meld facts the table reads from card ids: wildcards, set order,
// canastra changes, label points, the meld test and the trinca merge.
#include <gtest/gtest.h>

#include "buraco/BuracoMeldRules.h"
#include "system/BuracoUtils.h"

namespace zt::test {
namespace {

using Ids = std::vector<std::string>;
using R = BuracoMeldRules;

TEST(BuracoMeldRulesTest, WildcardIndexInRowsAndColumns) {
    struct Case {
        Ids ids;
        bool vertical;
        int expected;
    } cases[] = {
        {{"c01a14", "c02a01", "c03a02"}, false, -1},           // ace, two, three of one suit
        {{"c01a14", "e02a01", "c03a02"}, false, 1},            // the two of another suit
        {{"c05a04", "o05a04", "p02a01"}, false, 2},            // a set with its two last
        {{"p02a01", "c05a04", "o05a04"}, false, 0},            // the same set, two first
        {{"c04a03", "x00a00", "c06a05", "c02a01"}, false, 1},  // a joker counts first
        {{"c02a01", "c03a02", "c04a03"}, false, -1},           // a two before its three
        {{"c03a02", "c02a01", "c01a14"}, true, -1},            // columns run high to low
        {{"c05a04", "c04a03", "c02a01"}, true, 2},             // a last two after no three
        {{"c02a01"}, false, -1},                               // no neighbour makes it wild
    };
    for (const auto& c : cases) EXPECT_EQ(R::jokerIndex(c.ids, c.vertical), c.expected) << c.ids[0];
}

TEST(BuracoMeldRulesTest, TheTwoOfASetGoesLastAndRunsKeepTheirOrder) {
    EXPECT_EQ(R::send2ToEndOfMeld({"c05a04", "e02a01", "o05a04"}), (Ids{"c05a04", "o05a04", "e02a01"}));
    EXPECT_EQ(R::send2ToEndOfMeld({"c02a01", "c03a02", "c04a03"}), (Ids{"c02a01", "c03a02", "c04a03"}));
    EXPECT_EQ(R::send2ToEndOfMeld({"c05a04", "o05a04", "e02a01"}), (Ids{"c05a04", "o05a04", "e02a01"}));
}

TEST(BuracoMeldRulesTest, CanastraChanges) {
    EXPECT_TRUE(R::becameCanastra(6, -1, 7, -1, true));
    EXPECT_FALSE(R::becameCanastra(7, -1, 8, -1, true));
    EXPECT_TRUE(R::becameCanastra(12, -1, 13, -1, true));
    EXPECT_TRUE(R::becameCanastra(13, -1, 14, -1, true));
    EXPECT_FALSE(R::becameCanastra(12, -1, 13, -1, false));  // Tranca, Vexa: no 500 or 1000
    EXPECT_TRUE(R::becameCanastra(8, 3, 8, -1, true));       // cleaned
    EXPECT_FALSE(R::becameCanastra(8, 3, 9, 3, true));
}

TEST(BuracoMeldRulesTest, LabelPointsAreTheScoresOwn) {
    const auto buraco = BuracoVariant::of("BURACO"), vexa = BuracoVariant::of("VEXABURACO"),
               tranca = BuracoVariant::of("TRANCA");
    const Ids clean7 = {"c03a02", "c04a03", "c05a04", "c06a05", "c07a06", "c08a07", "c09a08"};
    EXPECT_EQ(R::meldPoints(buraco, clean7), 200 + 5 * 5 + 10 * 2);
    // A two of another suit in the place of the 6.
    const Ids dirty7 = {"c03a02", "c04a03", "c05a04", "e02a01", "c07a06", "c08a07", "c09a08"};
    EXPECT_EQ(R::meldPoints(buraco, dirty7), 100 + 5 * 4 + 10 + 10 * 2);
    // Ace, two and three of one suit: the two stands in its own place, the canastra is clean.
    const Ids natural = {"c01a14", "c02a01", "c03a02", "c04a03", "c05a04", "c06a05", "c07a06"};
    EXPECT_EQ(R::meldPoints(buraco, natural), 200 + 15 + 10 + 5 * 5);
    // A joker is worth 50 and a two 10 wherever they are dealt, Vexa included.
    EXPECT_EQ(R::meldPoints(buraco, {"c05a04", "c06a05", "x00a00"}), 5 + 5 + 50);
    EXPECT_EQ(R::meldPoints(vexa, {"c05a04", "c06a05", "y00b00"}), 5 + 5 + 50);
    EXPECT_EQ(R::meldPoints(vexa, {"c02a01", "c03a02", "c04a03"}), 10 + 5 + 5);
    // Tranca: every card 10; its red threes count by the side's canastras, not here.
    EXPECT_EQ(R::meldPoints(tranca, {"c03a02", "o03b02"}), 20);
    EXPECT_EQ(R::countRedThrees({"c03a02", "o03a02", "p03a02", "c13a12"}), 2);
    EXPECT_TRUE(R::isRed3Meld({"o03a02", "c03a02"}));
    EXPECT_FALSE(R::isRed3Meld({"p03a02", "c03a02"}));
}

TEST(BuracoMeldRulesTest, MeldStatesAndCodesAreTheEngines) {
    EXPECT_EQ(R::codeOf("x00a00"), BuracoUtils::encodeCard(4, 2, 0));
    EXPECT_EQ(R::cardPoints(BuracoVariant::of("VEXABURACO"), "z00b00"), 50);
    EXPECT_EQ(R::codeOf("c13b12"), BuracoUtils::encodeCard(0, 13, 1));
    for (const char* bad : {"", "x00x00", "c14a00", "q05a04", "c5"}) EXPECT_FALSE(R::codeOf(bad)) << bad;
    const auto vexa = BuracoVariant::of("VEXABURACO"), buraco = BuracoVariant::of("BURACO");
    const Ids sevens = {"c07a06", "o07a06", "p07a06", "e07a06", "c07b06", "o07b06", "p07b06"};
    EXPECT_EQ(R::meldState(vexa, sevens), BuracoUtils::CLEAN_CANASTRA_ENUM);
    Ids withTwo = sevens;
    withTwo.back() = "e02a01";
    EXPECT_EQ(R::meldState(vexa, withTwo), BuracoUtils::DIRTY_CANASTRA_DIFFSUIT_ENUM);
    EXPECT_EQ(R::canastraBonus(vexa, withTwo), 100);
    // Cards of two suits where sets are not played: logged and counted as dirty, never thrown.
    EXPECT_EQ(R::meldState(buraco, sevens), BuracoUtils::DIRTY_CANASTRA_DIFFSUIT_ENUM);
    // Ids that name no card are not counted.
    EXPECT_EQ(R::meldPoints(buraco, {"c05a04", "", "bad", "c06a05"}), 10);
    const Ids run13 = {"p01a13", "p02a01", "p03a02", "p04a03", "p05a04", "p06a05", "p07a06",
                       "p08a07", "p09a08", "p10a09", "p11a10", "p12a11", "p13a12"};
    EXPECT_EQ(R::canastraBonus(buraco, run13), 500);
    Ids run14 = run13;
    run14.push_back("p01b13");
    EXPECT_EQ(R::canastraBonus(buraco, run14), 1000);
}

TEST(BuracoMeldRulesTest, TheMeldTestOfTheBoardMarkers) {
    const Ids run14 = {"c01a14", "c02a01", "c03a02", "c04a03", "c05a04", "c06a05", "c07a06",
                       "c08a07", "c09a08", "c10a09", "c11a10", "c12a11", "c13a12", "c01b14"};
    struct Case {
        Ids ids;
        bool sets, tranca, expected;
    } cases[] = {
        {{"c04a03", "c05a04", "c06a05"}, false, false, true},
        {{"c04a03", "c05a04", "e06a05"}, false, false, false},
        {{"c07a06", "e07a06", "o07a06"}, true, false, true},
        {{"c07a06", "e07a06", "o07a06"}, false, false, false},
        {{"c05a04", "x00a00", "c07a06"}, false, false, true},
        {{"c12a11", "c13a12", "c01a14"}, false, false, true},
        {{"c01a14", "c02a01", "c03a02"}, false, false, true},
        {{"c02a01", "c03a02", "x00a00", "c05a04"}, false, false, true},
        {{"c02a01", "e02a01", "x00a00"}, false, false, false},
        {{"c03a02", "c04a03", "c05a04"}, false, true, false},
        {{"c04a03", "c05a04"}, false, false, false},
        {{"c01a14", "c01b14", "c12a11", "c13a12"}, false, false, false},
        {run14, false, false, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(R::cardsFormMeld(c.ids, c.sets, c.tranca), c.expected) << c.ids[0] << " " << c.ids.size();
    Ids fifteen(15, "c05a04");
    EXPECT_FALSE(R::cardsFormMeld(fifteen, true, false));
}

TEST(BuracoMeldRulesTest, ASelectionOfOneValueJoinsAnOwnSet) {
    const std::vector<Ids> melds = {{"c04a03", "c05a04", "c06a05"}, {"c07a06", "e07a06", "o07a06"}};
    EXPECT_EQ(R::mergeTrincaTarget({"p07a06", "o07b06", "e02a01"}, melds, false, false), 1);
    EXPECT_EQ(R::mergeTrincaTarget({"p07a06", "o07b06", "p08a07"}, melds, false, false), -1);
    EXPECT_EQ(R::mergeTrincaTarget({"p07a06", "e02a01", "x00a00"}, melds, false, false), -1);
    EXPECT_EQ(R::mergeTrincaTarget({"p07a06", "o07b06"}, melds, false, false), -1);
    // A set holding a wild takes no second wild, except in Vexa.
    const std::vector<Ids> wildSet = {{"c07a06", "e07a06", "o02a01"}};
    EXPECT_EQ(R::mergeTrincaTarget({"p07a06", "o07b06", "e02a01"}, wildSet, false, false), -1);
    EXPECT_EQ(R::mergeTrincaTarget({"p07a06", "o07b06", "e02a01"}, wildSet, false, true), 0);
    EXPECT_EQ(
        R::mergeTrincaTarget({"p03a02", "o03b02", "e03a02"}, {{"c03a02", "e03b02", "o03a02"}}, true, false),
        -1);
}

}  // namespace
}  // namespace zt::test
