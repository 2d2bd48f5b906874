/*
 * Puts small hands before the Spades play rule and compares both its verdict and its refusal
 * message. An empty firstSuit means that South leads, and the row then turns on whether spades are
 * broken or the hand holds nothing else.
 */
#include <gtest/gtest.h>

#include "spades/SpadesPlayRule.h"

namespace zt::test {

namespace {

struct SpadesCase {
    const char* what;
    std::vector<std::string> hand;
    std::vector<int> sizes;
    std::string firstSuit;
    bool broken;
    std::string card;
    std::string refusal;  // empty: allowed
};

const std::vector<SpadesCase> SPADES_CASES = {
    {"no spade led before spades are broken",
     {"e05a00", "o05a00"},
     {5, 5, 5, 5},
     "",
     false,
     "e05a00",
     "cantPlaySpades"},
    {"  after they are", {"e05a00", "o05a00"}, {5, 5, 5, 5}, "", true, "e05a00", ""},
    {"  or with only spades", {"e05a00", "e07a00"}, {5, 5, 5, 5}, "", false, "e05a00", ""},
    {"must follow suit", {"e05a00", "o05a00"}, {5, 4, 4, 4}, "o", false, "e05a00", "firstsuit"},
    {"a void may trump before spades are broken",
     {"e05a00", "p05a00"},
     {5, 4, 4, 4},
     "o",
     false,
     "e05a00",
     ""},
};

}  // namespace

TEST(SpadesPlayRuleTest, PlayCases) {
    const SpadesPlayRule rule;
    for (const auto& c : SPADES_CASES) {
        TrickView v;
        v.myTurn = true;
        v.southHand = c.hand;
        v.handSizes = c.sizes;
        v.firstSuit = c.firstSuit;
        v.suitBroken = c.broken;
        const auto r = rule.check(v, c.card);
        // The refusal column decides both checks: an allowed play has to come with an empty
        // message, a refused one with exactly this key.
        EXPECT_EQ(r.allowed, c.refusal.empty()) << c.what;
        EXPECT_EQ(r.message, c.refusal) << c.what;
    }
    // myTurn keeps its default here, so even South's single card is refused.
    TrickView out;
    out.southHand = {"e05a00"};
    EXPECT_FALSE(rule.isValidPlay(out, "e05a00"));  // out of turn
}

}  // namespace zt::test
