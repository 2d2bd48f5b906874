/*
 * Runs the static card rules of BuracoUtils against tables of short card texts, with no engine,
 * table or player involved. cards() turns a text such as "c03a c04a" into card objects, and the
 * results are compared as states, points or short face texts. The rules depend on the game type
 * held by ZeraruRirfile, which is shared by the whole process, so a test has to call setGameType
 * before the first rule call it affects. The long tables carry the type in each row and use
 * SCOPED_TRACE to name the failing row.
 */
#include <gtest/gtest.h>

#include "BuracoCards.h"
#include "system/BuracoUtils.h"
#include "system/ZeraruRirfile.h"

namespace zt::test {
namespace {

using U = BuracoUtils;

// One row of the state table. The rows are filled by position, so the order of the fields must
// match the order in the table.
struct StateCase {
    const char* type;
    const char* cards;
    int state;
    // The canastra bonus alone, without the points of the cards: a meld of fewer than seven cards
    // has 0 here although its cards are worth something.
    int bonus;
};

// Pins how a finished sequence is classed and what bonus it earns. Seven clean cards give 200 and
// seven with a wildcard 100, while a clean run of 13 gives 500 and one of 14, with an ace at both
// ends, 1000.
TEST(BuracoMeldRules, MeldStatesAndCanastraBonuses) {
    // A 2 counts as clean only where it stands for itself. In c02a c02b c03a to c07a one 2 fills
    // its own place and the other has to act as a wildcard, so the seven cards are a dirty
    // canastra worth 100. The enum also tells a wildcard of the run's own suit from one of another
    // suit, though both earn the same bonus.
    const StateCase cases[] = {
        {"BURACO", "c03a c04a c05a", U::CLEAN_MELD_ENUM, 0},
        {"BURACO", "c03a c04a e02a", U::DIRTY_MELD_ENUM, 0},
        {"BURACO", "c03a c04a c05a c02a", U::CLEAN_MELD_ENUM, 0},  // the 2 in its own place
        {"BURACO", "c05a c06a c07a c02a", U::DIRTY_MELD_ENUM, 0},
        {"BURACO", "c12a c13a c01a", U::CLEAN_MELD_ENUM, 0},
        {"BURACO", "c03a c04a c05a c06a c07a c08a c09a", U::CLEAN_CANASTRA_ENUM, 200},
        {"BURACO", "c03a c04a c05a e02a c07a c08a c09a", U::DIRTY_CANASTRA_DIFFSUIT_ENUM, 100},
        {"BURACO", "c04a c05a c06a c07a c08a c09a c02a", U::DIRTY_CANASTRA_SAMESUIT_ENUM, 100},
        {"BURACO", "c02a c02b c03a c04a c05a c06a c07a", U::DIRTY_CANASTRA_SAMESUIT_ENUM, 100},
        {"BURACO", "c01a c02a c03a c04a c05a c06a c07a c08a c09a c10a c11a c12a c13a", U::CLEAN_CANASTRA_ENUM,
         500},
        {"BURACO", "c01a c02a c03a c04a c05a c06a c07a c08a c09a c10a c11a c12a c13a c01b",
         U::CLEAN_CANASTRA_ENUM, 1000},
        {"BURACOFECHADO", "c08a c08b o08a o08b p08a p08b e08a", U::CLEAN_CANASTRA_ENUM, 200},
        {"BURACOFECHADO", "c08a c08b o08a o08b p08a p08b x02a", U::DIRTY_CANASTRA_DIFFSUIT_ENUM, 100},
        {"BURACOFECHADO", "c08a c08b o08a", U::DIRTY_MELD_ENUM, 0},
        {"BURACOFECHADO", "c01a c01b o01a", U::CLEAN_MELD_ENUM, 0},
        {"TRANCA", "c04a c05a c06a c07a c08a c09a c10a", U::CLEAN_CANASTRA_ENUM, 200},
        {"TRANCA", "c04a c05a c06a e02a c08a c09a c10a", U::DIRTY_CANASTRA_DIFFSUIT_ENUM, 100},
    };
    for (const auto& c : cases) {
        // The rule calls below take no game type, so it has to be switched before them for each
        // row.
        ZeraruRirfile::setGameType(c.type);
        SCOPED_TRACE(std::string(c.type) + ": " + c.cards);
        EXPECT_EQ(U::getMeldStateFromASequence(cards(c.cards)), c.state);
        EXPECT_EQ(U::getPointsFromCanastras(cards(c.cards)), c.bonus);
    }
    // The loop leaves the type of its last row, TRANCA, in force, so it is set back before the two
    // length checks.
    ZeraruRirfile::setGameType("BURACO");
    EXPECT_TRUE(
        U::is500CanastraSequence(cards("c01a c02a c03a c04a c05a c06a c07a c08a c09a c10a c11a c12a c13a")));
    EXPECT_TRUE(U::is1000CanastraSequence(
        cards("c01a c02a c03a c04a c05a c06a c07a c08a c09a c10a c11a c12a c13a c01b")));
}

TEST(BuracoMeldRules, CardPoints) {
    ZeraruRirfile::setGameType("BURACOFECHADO");
    // 15 for the ace, 50 for the joker, 5 for the seven and 10 for the eight make 80.
    EXPECT_EQ(U::getRawPointsFromCards(cards("c01a x02a c07a c08a")), 80);
    // The 2 counts 10, the three 5 and the king 10.
    EXPECT_EQ(U::getRawPointsFromCards(cards("c02a c03a c13a")), 25);
    ZeraruRirfile::setGameType("TRANCA");
    // The same four cards as in the first check come to 40 instead of 80, so card worth depends on
    // the game type too.
    EXPECT_EQ(U::getRawPointsFromCards(cards("c01a x02a c07a c08a")), 40);
}

// A hand in arbitrary order and the order in which sortGroup must return it.
struct OrderCase {
    const char* type;
    const char* cards;
    const char* meld;  // faces in table order, or "" for no meld
};

TEST(BuracoMeldRules, SortGroupValidatesAndOrdersMelds) {
    // A wildcard first fills a gap: c03a c05a e02a becomes c03 e02 c05. Without a gap it goes in
    // front, as in e02 c03 c04 c05, but behind c01 c02 c03, where the low ace already holds the
    // first place. The ace may stand low or high, so c12 c13 c01 is a run. One gap can be filled
    // but not two, which is why c03a c05a c07a e02a gives no meld.
    const OrderCase cases[] = {
        // Runs of hearts; e02a is a wildcard of another suit.
        {"BURACO", "c05a c03a c04a", "c03 c04 c05"},
        {"BURACO", "c03a c05a e02a", "c03 e02 c05"},
        {"BURACO", "c03a c04a c05a e02a", "e02 c03 c04 c05"},
        {"BURACO", "c01a c03a c04a e02a", "c01 e02 c03 c04"},
        {"BURACO", "c12a c13a c01a e02a", "e02 c12 c13 c01"},
        {"BURACO", "c11a c12a c01a e02a", "c11 c12 e02 c01"},
        {"BURACO", "c01a c10a c11a e02a", ""},
        {"BURACO", "c01a c02a c03a", "c01 c02 c03"},
        {"BURACO", "c05a c06a c07a c02a", "c02 c05 c06 c07"},
        {"BURACO", "c04a c06a c02a", "c04 c02 c06"},
        {"BURACO", "c11a c12a c01a c02a", "c11 c12 c02 c01"},
        {"BURACO", "c02a c03a c04a e02a", "e02 c02 c03 c04"},
        {"BURACO", "c01a c02a c03a e02a", "c01 c02 c03 e02"},
        {"BURACO", "c02a c02b c03a c04a c05a", "c02 c03 c04 c05 c02"},
        {"BURACO", "c01a c02a c03a c04a c05a c06a c07a c08a c09a c10a c11a c12a c13a",
         "c01 c02 c03 c04 c05 c06 c07 c08 c09 c10 c11 c12 c13"},
        {"BURACO", "c01a c02a c03a c04a c05a c06a c07a c08a c09a c10a c11a c12a c13a c01b",
         "c01 c02 c03 c04 c05 c06 c07 c08 c09 c10 c11 c12 c13 c01"},
        {"BURACO", "c01a e02a c03a c04a c05a c06a c07a c08a c09a c10a c11a c12a c13a c01b", ""},
        {"BURACO", "c01a c03a c04a c05a c06a c07a c08a c09a c10a c11a c12a c13a e02a",
         "e02 c03 c04 c05 c06 c07 c08 c09 c10 c11 c12 c13 c01"},
        {"BURACO", "c01a c01b c02a c02b c03a c04a c05a c06a c07a c08a c09a c10a c11a c12a",
         "c01 c02 c03 c04 c05 c06 c07 c08 c09 c10 c11 c12 c02 c01"},
        {"BURACO", "c03a c05a c07a e02a", ""},
        {"BURACO", "c03a c04a e02a p02a", ""},
        {"BURACO", "c02a c02b e02a c05a", ""},
        {"BURACO", "c05a c05b c06a", ""},
        {"BURACO", "c03a c04a o05a", ""},
        {"BURACO", "c03a c04a", ""},
        // Sets where the variant allows them.
        {"BURACOFECHADO", "c08a e08a o02a", "c08 e08 o02"},
        {"BURACOFECHADO", "c08a e08a o02a p02a", ""},
        {"BURACOFECHADO", "c02a c03a c04a", "c02 c03 c04"},
        {"BURACO", "c08a e08a o08a", ""},
        {"TRANCA", "c04a c05a c02a", "c02 c04 c05"},
        {"TRANCA", "e03a e04a e05a", ""},
        {"TRANCA", "c03a o03a", "c03 o03"},
        {"TRANCA", "c03a", ""},
        {"TRANCA", "c01a c04a c05a c02a", ""},
    };
    for (const auto& c : cases) {
        ZeraruRirfile::setGameType(c.type);
        SCOPED_TRACE(std::string(c.type) + ": " + c.cards);
        const auto meld = U::sortGroup(cards(c.cards));
        // A refused group comes back without a value and is turned into an empty text, which is
        // how the table writes "no meld".
        EXPECT_EQ(meld ? faces(*meld) : std::string(), c.meld);
    }
    ZeraruRirfile::setGameType("BURACOFECHADO");
    // Eight eights alone could be a set in this type, but they come with five other cards, and the
    // table above already refuses a set with two wildcards.
    EXPECT_FALSE(U::sortGroup(cards("c08a c08b o08a o08b p08a p08b e08a e08b c02a c02b x02a y02a x02b")));
    ZeraruRirfile::setGameType("BURACO");
    EXPECT_FALSE(U::sortGroup(
        cards("c01a c01b c02a c02b c03a c04a c05a c06a c07a c08a c09a c10a c11a c12a c13a")));  // 15 cards
    // The group is the meld's cards followed by the cards to add.
    EXPECT_EQ(faces(*U::sortGroup(cards("c04a c05a c06a"), cards("c07a"))), "c04 c05 c06 c07");
}

TEST(BuracoMeldRules, TableOrder) {
    // Goes from cards to ids, lets sortToGS order the ids, and keeps three characters of each, so
    // the copy letter and the tail of the id play no part in the comparison.
    const auto shown = [](const std::string& list) {
        std::string out;
        for (const auto& id : U::sortToGS(U::getIdsFromCards(cards(list))))
            out += (out.empty() ? "" : " ") + id.substr(0, 3);
        return out;
    };
    ZeraruRirfile::setGameType("VEXABURACO");
    // This type shows a run from the highest card down, while the next one shows the same cards
    // upwards.
    EXPECT_EQ(shown("c03a c04a c05a"), "c05 c04 c03");
    ZeraruRirfile::setGameType("BURACOFECHADO");
    EXPECT_EQ(shown("c03a c04a c05a"), "c03 c04 c05");
    EXPECT_EQ(shown("c02a c03a c04a"), "c02 c03 c04");
    ZeraruRirfile::setGameType("TRANCA");
    // The 2 goes to the end here, whereas BURACOFECHADO puts a 2 in front of the three of its
    // suit.
    EXPECT_EQ(shown("c04a c05a c02a"), "c04 c05 c02");
    ZeraruRirfile::setGameType("BURACOFECHADO");
    EXPECT_EQ(shown("x02a c05a c06a"), "x00 c05 c06");  // a joker reads "00" on the table
    EXPECT_EQ(U::orderCard("c01a", "c13a"), 1);         // the ace high by suit
    // By number the ace is the lowest card, so the sign is the opposite of the check before it.
    EXPECT_EQ(U::orderCardByNumber("c01a", "c13a"), -1);
    EXPECT_EQ(U::orderCard("e05a", "o05a"), -1);  // suit letters in text order
}

TEST(BuracoMeldRules, WildcardsThreesAndRunTests) {
    ZeraruRirfile::setGameType("BURACOFECHADO");
    // The finder offers one wildcard, the first 2 of the hand.
    const auto& wild = U::getCuringasFromCards(cards("c02a c05a e02b x02a"));
    EXPECT_EQ(wild.count, 1);
    EXPECT_EQ(shortIds({wild.cards[0]}), "c02a");
    EXPECT_EQ(U::getCuringasFromCards(cards("c05a c06a")).count, 0);
    // Counts c02a, e02b and x02a, all three wildcards of the same hand from which the finder above
    // offers one.
    EXPECT_EQ(U::getNumCuringas(cards("c02a c05a e02b x02a")), 3);
    EXPECT_EQ(U::indexOfCuringaOnSequence(cards("c05a e02b")), 1);
    EXPECT_EQ(U::indexOfCuringaOnSequence(cards("c05a c06a")), -1);
    // c02a has the suit that was passed in and is skipped, so the answer is the index of the
    // joker, 1.
    EXPECT_EQ(U::indexOfCuringaOfDiffSuitOnSequence(cards("c02a x02a"), "c"), 1);

    // Neighbours in code order: a gap keeps what was collected, so two separate pairs count.
    EXPECT_TRUE(U::hasTrincaOnSequence(cards("c03a c04a e08a e09a")));
    EXPECT_TRUE(U::hasTrincaOnSequence(cards("c01a c12a c13a")));
    // The hand need not be sorted: c03a, c05a and c04a are found as a run although e09a comes
    // first and the five precedes the four.
    EXPECT_TRUE(U::hasTrincaOnSequence(cards("e09a c03a c05a c04a")));
    // The five has another suit, which leaves only c04a and c06a in the first suit, and these are
    // not neighbours.
    EXPECT_FALSE(U::hasTrincaOnSequence(cards("c04a o05a c06a")));

    EXPECT_TRUE(U::is3Red(cards("o03a")[0]));
    EXPECT_TRUE(U::is3Black(cards("p03b")[0]));
    // The threes of c and o count as red; e03a is left out, hence 2 of 3.
    EXPECT_EQ(U::count3RedCards(cards("c03a o03b e03a")), 2);
    EXPECT_TRUE(U::isSequential(cards("c01a c02a c03a")));
    // The check wants rising values, so an ace placed after the king breaks the sequence even
    // though sortGroup accepts that run.
    EXPECT_FALSE(U::isSequential(cards("c12a c13a c01a")));
    EXPECT_FALSE(U::isSequential(cards("c03a c04a")));
    // The ace at the high end still reports its face value 1, not 14, so a caller cannot tell a
    // high ace from a low one by this value alone.
    EXPECT_EQ(U::getLastCardValue(cards("c12a c13a c01a")), 1);
    EXPECT_EQ(U::getLastCardValue(cards("c10a c11a c12a")), 12);
    EXPECT_EQ(U::getLastCardValue(cards("c01a c02a c03a")), 3);
    // No match is an absent result, not an empty list, so it has to be tested before it is used.
    EXPECT_FALSE(U::getCardsWithTheSameValue(9, cards("c05a c06a")).has_value());
    EXPECT_EQ(U::getCardsWithTheSameValue(5, cards("c05a c06a o05b"))->size(), 2u);
}

TEST(BuracoMeldRules, OnlyCleanLongMeldsCountForTheSameSuitFigures) {
    ZeraruRirfile::setGameType("BURACO");
    EXPECT_FALSE(U::isDirty(cards("c03a c04a c05a c06a c07a c08a c09a")));
    EXPECT_TRUE(U::isDirty(cards("c03a c04a c05a e02a c07a c08a c09a")));
    // The 2 has the run's suit, but the run starts at four, so it cannot be in its own place and
    // makes the meld dirty.
    EXPECT_TRUE(U::isDirty(cards("c04a c05a c06a c07a c08a c09a c02a")));
}

}  // namespace
}  // namespace zt::test
