// The Mau-Mau table's test of a card before it is sent, by hand-worked cases.

#include <gtest/gtest.h>

#include "maumau/MauMauCard.h"
#include "maumau/MauMauPlayRules.h"

namespace zt::test {
namespace {

// Runs a table of single plays through the rule check and compares both the verdict and the
// message key, then tests the reader that turns card codes into cards. A code is a suit letter, a
// two-digit number and a deck letter. Each row holds the whole state the check looks at, so rows
// don't depend on each other or on their order.
struct RuleCase {
    const char* name;
    std::string card;
    // Bottom card first: "c05a" passes on {"o03b", "c09a"} because the last entry, a card of suit
    // c, is the top.
    std::vector<std::string> discard;
    // Matters when a jack is on top. The rows with "", " " and "z" expect the same refusal, so
    // none of them counts as a choice.
    std::string chosenSuit;
    bool punishment;
    bool myTurn;
    bool playable;
    // Empty for a playable card and also for a play out of turn, so an empty message alone doesn't
    // mean the card may be played.
    std::string message;
};

TEST(MauMauPlayRules, TestsTheHandWorkedCases) {
    const std::vector<RuleCase> cases = {
        {"out of turn: not playable and nothing said", "c05a", {"c09a"}, "", false, false, false, ""},
        {"the same suit", "c05a", {"o03b", "c09a"}, "", false, true, true, ""},
        {"the same number", "e09b", {"c09a"}, "", false, true, true, ""},
        {"neither", "e05b", {"c09a"}, "", false, true, false, "invalidPlay"},
        {"a jack on anything", "p11a", {"c09a"}, "", false, true, true, ""},
        {"a jack while a punishment is pending", "p11a", {"c07a"}, "", true, true, true, ""},
        {"on a jack the chosen suit", "o04a", {"c11a"}, "o", false, true, true, ""},
        {"on a jack not the jack's own suit", "c04a", {"c11a"}, "o", false, true, false, "invalidPlay"},
        {"a jack on a jack", "c11b", {"c11a"}, "o", false, true, true, ""},
        {"on a jack with no suit chosen only a jack",
         "c04a",
         {"c11a"},
         " ",
         false,
         true,
         false,
         "invalidPlay"},
        {"on a jack with \"z\" only a jack", "o04a", {"c11a"}, "z", false, true, false, "invalidPlay"},
        {"on a jack before any suit only a jack", "o04a", {"c11a"}, "", false, true, false, "invalidPlay"},
        {"a seven on a seven while punished", "e07b", {"c07a"}, "", true, true, true, ""},
        {"a nine while punished", "c09a", {"c07a"}, "", true, true, false, "mustPay"},
        {"the same suit while punished", "c03a", {"c07a"}, "", true, true, false, "mustPay"},
        {"a seven on another card while punished", "c07b", {"c05a"}, "", true, true, false, "mustPay"},
        {"the two decks' copies are both cards", "c05b", {"c05a"}, "", false, true, true, ""},
        {"an empty pile: only a jack", "c05a", {}, "", false, true, false, "invalidPlay"},
        {"a code that is no card", "x05a", {"c05a"}, "", false, true, false, "invalidPlay"},
        {"a pile top that is no card", "c05a", {"c99a"}, "", false, true, false, "invalidPlay"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The braces fill the state by position and in another order than the row's fields: the
        // turn comes first and the punishment last. Both are bools, so swapping them would still
        // compile.
        const auto v =
            MauMauPlayRules::isValidPlay(c.card, {c.myTurn, c.discard, c.chosenSuit, c.punishment});
        EXPECT_EQ(v.playable, c.playable);
        EXPECT_EQ(v.message, c.message);
    }
}

TEST(MauMauCard, ReadsOnlyCardsOfTheTwoDecks) {
    // The characters after the deck letter are ignored: "e13b07" reads as suit e, number 13, deck
    // b.
    const auto card = MauMauCard::read("e13b07");
    ASSERT_TRUE(card);
    EXPECT_EQ(card->suit, "e");
    EXPECT_EQ(card->number, 13);
    EXPECT_EQ(card->deck, "b");
    // Each code breaks one part: length, a number just outside 1 to 13, the deck, the suit, or a
    // letter in place of a digit.
    for (const char* bad : {"", "c1", "c00a", "c14a", "c05c", "z05a", "cx5a"})
        EXPECT_FALSE(MauMauCard::read(bad)) << bad;
}

}  // namespace
}  // namespace zt::test
