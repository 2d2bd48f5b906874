/*
 * Checks the Belote play rule against a table of hand-worked situations, then the card points and
 * the order of two cards. A row becomes a TrickView, the rule judges one card in it, and the
 * answer must match in both the verdict and the message key.
 */
#include <gtest/gtest.h>

#include "belote/BelotePlayRule.h"

namespace zt::test {

namespace {

// One situation and the card South wants to play. A card code is a suit letter, a two-digit number
// and a tail: "c11a00" is the jack of hearts.
struct BeloteCase {
    const char* what;
    std::vector<std::string> hand;
    std::vector<std::pair<std::string, std::string>> table;  // SOUTH, NORTH, EAST, WEST order
    // Empty when South leads, since no suit binds the play then.
    std::string led;
    std::string card;
    std::string refusal;  // empty: allowed
};

// Hand-worked plays with hearts ("c") as trump; South plays after the cards on the table.
const std::vector<BeloteCase> BELOTE_CASES = {
    {"leading: anything", {"o01a00", "c07a00"}, {}, "", "c07a00", ""},
    {"must follow suit", {"o07a00", "c07a00"}, {{"EAST", "o10a00"}}, "o", "c07a00", "mustPlaySuit"},
    {"following a plain suit need not go higher",
     {"o07a00", "o01a00"},
     {{"EAST", "o10a00"}},
     "o",
     "o07a00",
     ""},
    {"void, opponent winning: must trump",
     {"e07a00", "c07a00"},
     {{"EAST", "o10a00"}},
     "o",
     "e07a00",
     "mustPlayAnyTrump"},
    {"void, partner winning: may discard",
     {"e07a00", "c07a00"},
     {{"NORTH", "o01a00"}, {"EAST", "o10a00"}},
     "o",
     "e07a00",
     ""},
    {"void and no trump: anything", {"e07a00", "p08a00"}, {{"EAST", "o10a00"}}, "o", "p08a00", ""},
    {"trumping over a trump must go higher when it can",
     {"c07a00", "c11a00", "o08a00"},
     {{"EAST", "c09a00"}},
     "c",
     "c07a00",
     "mustPlayHigherTrump"},
    {"the trump jack beats the trump nine", {"c07a00", "c11a00"}, {{"EAST", "c09a00"}}, "c", "c11a00", ""},
    {"no higher trump: any trump", {"c07a00", "c08a00"}, {{"EAST", "c11a00"}}, "c", "c07a00", ""},
    {"trumping although the partner wins must still go higher",
     {"c07a00", "c01a00", "e05a00"},
     {{"NORTH", "c10a00"}, {"EAST", "o05a00"}},
     "o",
     "c07a00",
     "mustPlayHigherTrump"},
    {"  while a discard is free",
     {"c07a00", "c01a00", "e05a00"},
     {{"NORTH", "c10a00"}, {"EAST", "o05a00"}},
     "o",
     "e05a00",
     ""},
};

}  // namespace

TEST(BelotePlayRuleTest, PlayCases) {
    const BelotePlayRule rule;
    for (const auto& c : BELOTE_CASES) {
        TrickView v;
        // Set in each row, so that a refusal can be put down to the card and not to the turn.
        v.myTurn = true;
        v.southHand = c.hand;
        v.table = c.table;
        v.trump = "c";
        v.firstSuit = c.led;
        const auto r = rule.check(v, c.card);
        // An empty refusal stands for "allowed", and the message must then be empty as well; a
        // refused card must give its exact key.
        EXPECT_EQ(r.allowed, c.refusal.empty()) << c.what;
        EXPECT_EQ(r.message, c.refusal) << c.what;
    }
}

TEST(BelotePlayRuleTest, CardPointsAndOrder) {
    EXPECT_EQ(BelotePlayRule::getCardPoints("c11a00", "c"), 20);
    EXPECT_EQ(BelotePlayRule::getCardPoints("c09a00", "c"), 14);
    EXPECT_EQ(BelotePlayRule::getCardPoints("o11a00", "c"), 2);
    EXPECT_EQ(BelotePlayRule::getCardPoints("o09a00", "c"), 0);
    EXPECT_EQ(BelotePlayRule::getCardPoints("o11a00", ""), 2);  // no trump yet: every card plain
    // The trump nine counts 14 against the ace's 11, so it ranks above it.
    EXPECT_TRUE(BelotePlayRule::isCardHigherThan("c09a00", "c01a00", "c", "o"));
    // A plain ten counts 10 and a king 4, so the order follows the points and not the printed
    // numbers 10 and 13.
    EXPECT_TRUE(BelotePlayRule::isCardHigherThan("o10a00", "o13a00", "c", "o"));
    // Nine and eight are both worth nothing in a plain suit; the higher number decides.
    EXPECT_TRUE(BelotePlayRule::isCardHigherThan("o09a00", "o08a00", "c", "o"));
    // A card that is neither trump nor of the led suit cannot win, even an ace against a seven.
    EXPECT_FALSE(BelotePlayRule::isCardHigherThan("e01a00", "o07a00", "c", "o"));
}

}  // namespace zt::test
