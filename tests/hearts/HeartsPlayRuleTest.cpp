/*
 * Runs the Hearts play rule alone, without table or server, over situations in which one card is
 * tried. Each row fills a fresh TrickView, and both the verdict and its message key are compared,
 * so a refusal for the wrong reason fails too.
 */
#include <gtest/gtest.h>

#include "hearts/HeartsPlayRule.h"

namespace zt::test {

namespace {

// In the card codes p is clubs, e spades, c hearts and o diamonds.
struct HeartsCase {
    const char* what;
    std::vector<std::string> hand;
    // Cards left per seat, given apart from the hand, which lists just the cards the row needs: 13
    // beside three 12s is the first trick, though the hand shows two cards.
    std::vector<int> sizes;
    // Empty when the tried card leads the trick.
    std::string firstSuit;
    bool firstCardPlay;
    bool broken;
    std::string card;
    std::string refusal;  // empty: allowed
};

// Rows indented by two spaces continue the row above with one condition changed.
const std::vector<HeartsCase> HEARTS_CASES = {
    {"the hand opens with the two of clubs",
     {"p02a00", "p05a00"},
     {13, 13, 13, 13},
     "",
     true,
     false,
     "p02a00",
     ""},
    {"  and with nothing else",
     {"p02a00", "p05a00"},
     {13, 13, 13, 13},
     "",
     true,
     false,
     "p05a00",
     "youHaveToPlay2Clubs"},
    {"no queen of spades on the first trick",
     {"e12a00", "e05a00"},
     {13, 12, 12, 12},
     "p",
     false,
     false,
     "e12a00",
     "cantPlayQSpadesOnFirstTurn"},
    {"  unless spades are led and it is the only spade",
     {"e12a00", "o05a00"},
     {13, 12, 12, 12},
     "e",
     false,
     false,
     "e12a00",
     ""},
    {"no heart on the first trick",
     {"c05a00", "e05a00"},
     {13, 12, 12, 12},
     "p",
     false,
     false,
     "c05a00",
     "cantPlayHeartsOnFirstTurn"},
    {"  unless the hand holds only hearts",
     {"c05a00", "c07a00"},
     {13, 12, 12, 12},
     "p",
     false,
     false,
     "c05a00",
     ""},
    {"no heart led before hearts are broken",
     {"c05a00", "e05a00"},
     {5, 5, 5, 5},
     "",
     false,
     false,
     "c05a00",
     "cantPlayHearts"},
    {"  after they are", {"c05a00", "e05a00"}, {5, 5, 5, 5}, "", false, true, "c05a00", ""},
    {"must follow suit", {"c05a00", "e05a00"}, {5, 4, 4, 4}, "e", false, true, "c05a00", "firstsuit"},
    {"a void may shed a heart", {"c05a00", "o05a00"}, {5, 4, 4, 4}, "e", false, false, "c05a00", ""},
};

}  // namespace

TEST(HeartsPlayRuleTest, PlayCases) {
    const HeartsPlayRule rule;
    for (const auto& c : HEARTS_CASES) {
        TrickView v;
        v.myTurn = true;
        v.southHand = c.hand;
        v.handSizes = c.sizes;
        v.firstSuit = c.firstSuit;
        v.firstCardPlay = c.firstCardPlay;
        v.suitBroken = c.broken;
        const auto r = rule.check(v, c.card);
        EXPECT_EQ(r.allowed, c.refusal.empty()) << c.what;
        EXPECT_EQ(r.message, c.refusal) << c.what;
    }
}

}  // namespace zt::test
