/*
 * Pins down the rules for playing and ranking trick cards on plain values, with no table or engine
 * running. The play tests fill a TrickView with a hand, the seats' hand sizes and the led suit,
 * and TrickPlayRule answers from that view alone. The order test hands TrickCardOrder the trump,
 * the led suit and a points function directly. The tests share only a constant case table, so they
 * can run in any order.
 */
#include <gtest/gtest.h>

#include "sueca/trick/TrickCardOrder.h"
#include "sueca/trick/TrickPlayRule.h"

namespace zt::test {

namespace {

struct FollowCase {
    const char* what;
    std::vector<std::string> hand;
    std::vector<int> sizes;
    // Empty when no suit is known to be led; even with uneven hand sizes, as in a restore, an
    // off-suit card is then allowed.
    std::string firstSuit;
    bool myTurn;
    std::string card;
    bool allowed;
    // Empty for a play out of turn as well as for an allowed one, so only `allowed` tells those
    // two apart.
    std::string message;
};

// The follow-suit check that Sueca's table makes before it sends a play.
const std::vector<FollowCase> FOLLOW_CASES = {
    {"out of turn", {"o02a03"}, {3, 3, 3, 3}, "", false, "o02a03", false, ""},
    {"leading: anything", {"o02a03", "c01a13"}, {2, 2, 2, 2}, "", true, "c01a13", true, ""},
    {"the led suit", {"o02a03", "c01a13"}, {2, 1, 1, 1}, "o", true, "o02a03", true, ""},
    {"a renege", {"o02a03", "c01a13"}, {2, 1, 1, 1}, "o", true, "c01a13", false, "firstsuit"},
    {"void in the led suit", {"e02a03", "c01a13"}, {2, 1, 1, 1}, "o", true, "c01a13", true, ""},
    {"no led suit known (a restore mid-trick)",
     {"o02a03", "c01a13"},
     {2, 1, 1, 1},
     "",
     true,
     "c01a13",
     true,
     ""},
};

}  // namespace

TEST(TrickPlayRuleTest, FollowSuitCases) {
    const TrickPlayRule rule;
    for (const auto& c : FOLLOW_CASES) {
        TrickView v;
        v.myTurn = c.myTurn;
        v.southHand = c.hand;
        v.handSizes = c.sizes;
        v.firstSuit = c.firstSuit;
        const auto r = rule.check(v, c.card);
        EXPECT_EQ(r.allowed, c.allowed) << c.what;
        EXPECT_EQ(r.message, c.message) << c.what;
    }
}

// With "o" led, the two "o" cards count and c01a13 does not, which gives 2 of 3.
TEST(TrickPlayRuleTest, CountsThePlayableCards) {
    TrickView v;
    v.myTurn = true;
    v.southHand = {"o02a03", "o05a06", "c01a13"};
    v.handSizes = {3, 2, 2, 2};
    v.firstSuit = "o";
    EXPECT_EQ(TrickPlayRule().countPlayableCards(v), 2);
}

TEST(TrickPlayRuleTest, TheTricksFirstAndFourthCardsAreToldFromTheHandSizesBeforeTheCardLeaves) {
    struct Case {
        const char* what;
        std::vector<int> sizes;
        bool first, last;
    };
    // Equal sizes mean nobody has played; one seat holding a card more than the other three means
    // its card completes the trick.
    for (const Case& c : {Case{"nobody has played", {13, 13, 13, 13}, true, false},
                          Case{"one card out", {12, 13, 13, 13}, false, false},
                          Case{"two cards out", {12, 12, 13, 13}, false, false},
                          Case{"three cards out: the fourth comes", {12, 13, 12, 12}, false, true},
                          Case{"the hand's last trick, three out", {0, 0, 1, 0}, false, true},
                          Case{"no hands", {}, true, false}}) {
        TrickView v;
        v.handSizes = c.sizes;
        EXPECT_EQ(TrickPlayRule::checkIfFirstPlay(v), c.first) << c.what;
        EXPECT_EQ(TrickPlayRule::checkIfLastPlay(v), c.last) << c.what;
    }
}

TEST(TrickCardOrderTest, PointsThenFaceNumbers) {
    // Only number 1 scores, so 7 against 6 ties at 0 points and falls through to the number.
    const auto points = [](const std::string& c) { return TrickCardOrder::numberOf(c) == 1 ? 11 : 0; };
    EXPECT_TRUE(TrickCardOrder::isHigher("o01a13", "o07a12", "c", "o", points));
    EXPECT_TRUE(TrickCardOrder::isHigher("o07a12", "o06a07", "c", "o", points));   // both blank: the number
    EXPECT_TRUE(TrickCardOrder::isHigher("c02a03", "o01a13", "c", "o", points));   // a trump
    EXPECT_FALSE(TrickCardOrder::isHigher("e01a13", "o02a03", "c", "o", points));  // a third suit
    // The empty entry is passed over, and the trump 2 beats the led 2.
    EXPECT_EQ(TrickCardOrder::highest({"o02a03", "", "c02a03"}, "c", "o", points), "c02a03");
    EXPECT_EQ(TrickCardOrder::numberOf("x"), 0);
}

}  // namespace zt::test
