/*
 * Checks the rule functions of ConquianRules on small fixed hands, with no engine running. A card
 * code is a suit letter, the printed number, an "a" and a second number that gives its place in a
 * run, so c11a08 follows c07a07. Three of the tests are tables of rows walked by a loop that
 * prints the row's name or meld on failure, so a new case is a new row. Lists are compared in
 * order, so an expected meld must name its cards in the order the rules return them.
 */
#include <gtest/gtest.h>

#include "conquian/system/ConquianRules.h"

namespace zt::test {
namespace {

using Ids = ConquianRules::Ids;
using Melds = ConquianRules::Melds;

// The deck is laid out in blocks of ten, o first and p last: index 7 is the eighth card of o, and
// index 39 = 3 * 10 + 9 is the last of p. Printed numbers jump from 7 to 11, which is why o08a08
// is no card.
TEST(ConquianRulesTest, DeckHasFortyCardsWeighingOneToTen) {
    const auto& d = ConquianRules::deckCodes();
    // ASSERT ends the test here, since d[39] would read past the end of a shorter deck.
    ASSERT_EQ(d.size(), 40u);
    EXPECT_EQ(d[0], "o01a01");
    EXPECT_EQ(d[7], "o11a08");
    EXPECT_EQ(d[9], "o13a10");
    EXPECT_EQ(d[39], "p13a10");
    EXPECT_FALSE(ConquianRules::isCard("o08a08"));
    EXPECT_EQ(ConquianRules::nextSeat("NORTH"), "SOUTH");
    EXPECT_EQ(ConquianRules::nextSeat("SOUTH"), "EAST");
}

struct ValidCase {
    Ids meld;
    bool valid;
};

// Neighbours are judged by the second number: c07a07 to c11a08 is a step from 7 to 8 and passes,
// while c05a05 to c07a07 skips 6 and fails.
TEST(ConquianRulesTest, WhatIsAMeld) {
    const std::vector<ValidCase> cases = {
        {{"c06a06", "c07a07", "c11a08"}, true},  // 7 and 11 are neighbours
        {{"c11a08", "c12a09", "c13a10"}, true},
        {{"c12a09", "c13a10", "c01a01"}, false},  // the ace is low only
        {{"c01a01", "c02a02", "c03a03"}, true},
        {{"c03a03", "c01a01", "c02a02"}, true},  // in any order
        {{"o05a05", "e05a05", "c05a05"}, true},
        {{"o05a05", "e05a05", "c05a05", "p05a05"}, true},
        {{"o05a05", "o05a05", "c05a05"}, false},  // a suit twice
        {{"o05a05", "e05a05"}, false},            // too short
        {{"c04a04", "c05a05", "c07a07"}, false},  // a gap
        {{"c04a04", "c05a05", "c06a06", "c07a07", "c11a08", "c12a09"}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConquianRules::isValid(c.meld), c.valid) << ::testing::PrintToString(c.meld);
}

// The expected melds are the seat's whole table after the move, not just what changed; an empty
// list means that nothing can be laid down with the selection.
struct SelectionCase {
    const char* name;
    Melds current;
    Ids selection;
    Ids hand;
    Melds expected;
};

TEST(ConquianRulesTest, NewMeldsFromASelection) {
    const Melds run4to7 = {{"c04a04", "c05a05", "c06a06", "c07a07"}};
    const std::vector<SelectionCase> cases = {
        {"a valid selection with no melds",
         {},
         {"o05a05", "e05a05", "c05a05"},
         {"o05a05", "e05a05", "c05a05", "p13a10"},
         {{"o05a05", "e05a05", "c05a05"}}},
        {"one card completes a set",
         {{"o05a05", "e05a05", "c05a05"}},
         {"p05a05"},
         {"p05a05", "p13a10"},
         {{"o05a05", "e05a05", "c05a05", "p05a05"}}},
        {"one card lengthens a run",
         run4to7,
         {"c11a08"},
         {"c11a08"},
         {{"c04a04", "c05a05", "c06a06", "c07a07", "c11a08"}}},
        {"two fours split the run",
         run4to7,
         {"o04a04", "e04a04"},
         {"o04a04", "e04a04", "p13a10"},
         {{"o04a04", "e04a04", "c04a04"}, {"c05a05", "c06a06", "c07a07"}}},
        {"a set of four gives its first fitting card to the selection",
         {{"e05a05", "o05a05", "c05a05", "p05a05"}},
         {"o06a06", "o07a07"},
         {"o06a06", "o07a07", "p13a10"},
         {{"o06a06", "o07a07", "o05a05"}, {"e05a05", "c05a05", "p05a05"}}},
        {"a selection that only rebuilds the cards on the table is refused",
         {{"c03a03", "c04a04", "c05a05", "c06a06"}},
         {"o05a05", "e05a05"},
         {"o05a05", "e05a05", "p13a10"},
         {}},
        {"a valid selection is a new meld",
         {{"o05a05", "e05a05", "c05a05"}},
         {"p11a08", "p12a09", "p13a10"},
         {"p11a08", "p12a09", "p13a10"},
         {{"o05a05", "e05a05", "c05a05"}, {"p11a08", "p12a09", "p13a10"}}},
        {"no meld anywhere", {}, {"o01a01"}, {"o01a01", "e07a07", "c13a10"}, {}},
        {"the fallback lays the meld the selection belongs to",
         {},
         {"o01a01"},
         {"o01a01", "o02a02", "o03a03"},
         {{"o01a01", "o02a02", "o03a03"}}},
    };
    for (const auto& c : cases) {
        // A row's hand leaves out the cards on the table, so they are added here; a row naming
        // them in both places would hold them twice.
        Ids seatCards = c.hand;
        for (const auto& m : c.current) seatCards.insert(seatCards.end(), m.begin(), m.end());
        EXPECT_EQ(ConquianRules::newMeldsFromSelection(c.current, c.selection, seatCards), c.expected)
            << c.name;
    }
}

TEST(ConquianRulesTest, TakeOutKeepsTheMeldsValid) {
    // Taking c04a04 off the end leaves 5, 6 and 7, still a run. Taking c05a05 leaves 4 alone
    // beside 6 and 7, so it is refused.
    const Melds run = {{"c04a04", "c05a05", "c06a06", "c07a07"}};
    EXPECT_TRUE(ConquianRules::takeOutAllowed(run, {{"o04a04", "e04a04", "c04a04"}}));
    EXPECT_FALSE(ConquianRules::takeOutAllowed(run, {{"c05a05", "o05a05", "e05a05"}}));
    EXPECT_TRUE(ConquianRules::takeOutAllowed({}, {{"c05a05", "o05a05", "e05a05"}}));
}

struct ButtonCase {
    const char* name;
    ConquianRules::ButtonFacts facts;
    std::string set;
    Ids meld;
};

TEST(ConquianRulesTest, TheUsersButtonSet) {
    // This hand holds no meld of its own: p11a08 makes a set with its two elevens, and p13a10 fits
    // nothing. The facts copied below differ by one flag each, so a changed result points at that
    // flag.
    const Ids hand = {"o11a08", "e11a08", "o01a01", "c01a01", "e03a03", "e04a04", "p06a06", "c07a07"};
    ConquianRules::ButtonFacts offerSet{hand, "p11a08", {}, false, false, false};
    ConquianRules::ButtonFacts afterQuiero = offerSet;
    afterQuiero.alreadyQuiero = true;
    ConquianRules::ButtonFacts forceable = offerSet;
    forceable.offeredForceable = true;
    ConquianRules::ButtonFacts nothing{hand, "p13a10", {}, false, false, false};
    ConquianRules::ButtonFacts mustPay = nothing;
    mustPay.needDiscard = true;
    // Six cards lie in melds, and the offered o01a01 makes a run with the two in hand: 6 + 3 = 9,
    // enough for cortar.
    ConquianRules::ButtonFacts out{{"o02a02", "o03a03"},
                                   "o01a01",
                                   {{"e05a05", "c05a05", "p05a05"}, {"p11a08", "p12a09", "p13a10"}},
                                   false,
                                   false,
                                   false};
    const std::vector<ButtonCase> cases = {
        {"the offered card makes a set", offerSet, "quiero_pasar", {"e11a08", "o11a08", "p11a08"}},
        {"after quiero", afterQuiero, "agrupar_pasar", {}},
        {"forceable", forceable, "quiero_forzar_pasar", {"e11a08", "o11a08", "p11a08"}},
        {"no use for the card", nothing, "agrupar_pasar", {}},
        {"a pay is due", mustPay, "agrupar_forzar_pagar", {}},
        {"nine cards in melds", out, "cortar", {}},
    };
    for (const auto& c : cases) {
        const auto b = ConquianRules::buttonSet(c.facts);
        EXPECT_EQ(b.set, c.set) << c.name;
        EXPECT_EQ(b.meldToSelect, c.meld) << c.name;
    }
}

}  // namespace
}  // namespace zt::test
