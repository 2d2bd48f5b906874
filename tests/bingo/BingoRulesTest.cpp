// The hall's own rules without a screen: the card record as the server sends it, the winning lines
// that call the player's eye to a card, the one-to-go rings, and the names of the spoken calls.
#include <gtest/gtest.h>

#include <set>

#include "bingo/BingoCard.h"
#include "bingo/BingoPatterns.h"
#include "bingo/BingoSounds.h"
#include "platform/value/List.h"
#include "platform/value/Map.h"

namespace {

using zt::BingoCard;
using zt::BingoPatterns;
using zt::BingoSounds;

// Row r, column c gets 15c + r + start, so start 1 gives a top row of 1, 16, 31, 46, 61. The place
// at row 2, column 2 is 0, the free centre, whatever the size. Other sizes or starts build grids
// that a card must refuse.
pf::Value grid(int rows, int cols, int start = 1) {
    auto l = pf::List::make({});
    for (int r = 0; r < rows; ++r) {
        auto row = pf::List::make({});
        for (int c = 0; c < cols; ++c) row->push_back(pf::Value(r == 2 && c == 2 ? 0 : 15 * c + r + start));
        l->push_back(pf::Value(row));
    }
    return pf::Value(l);
}

// The numbers go in unchecked, so a test can pass text or null in place of a grid. The marked 16
// is on the standard grid, and the unknown field shows that extra keys do not spoil a card.
pf::Value cardMap(const pf::Value& numbers) {
    return pf::Value(pf::Map::make({{"VERSION", pf::Value("1")},
                                    {"bingoCardId", pf::Value(7)},
                                    {"bingoGameId", pf::Value(70)},
                                    {"playerId", pf::Value(3)},
                                    {"numbers", numbers},
                                    {"numbersMarked", pf::Value(pf::List::make({pf::Value(16)}))},
                                    {"bingo", pf::Value(false)},
                                    {"special", pf::Value(true)},
                                    {"unknownField", pf::Value(1)}}));
}

TEST(BingoCardTest, AFieldMapBecomesACardAndWrongGridsAreLeftOut) {
    auto card = BingoCard::from(cardMap(grid(5, 5)));
    ASSERT_TRUE(card);
    EXPECT_EQ(card->bingoCardId, 7);
    EXPECT_EQ(card->bingoGameId, 70);
    EXPECT_TRUE(card->special);
    EXPECT_TRUE(card->isMarked(16));
    // Cells run down the columns: cell 1 top left, 5 bottom left, 13 the centre, 21 top right.
    EXPECT_EQ(card->numberAt(1), 1);
    EXPECT_EQ(card->numberAt(5), 5);
    // The free centre reads as 0, so 0 can't be treated as a missing cell.
    EXPECT_EQ(card->numberAt(13), 0);
    EXPECT_EQ(card->numberAt(21), 61);
    // The inverse of numberAt: 62 is column 4, row 1, so its cell is 5 × 4 + 1 + 1 = 22. A number
    // not found turns into -1 and fails the check.
    EXPECT_EQ(card->cellOf(62).value_or(-1), 22);
    // In turn: a row short, a column too many, numbers outside their column's range (the first
    // column would start at 70), text, and null.
    for (const auto& bad : {grid(4, 5), grid(5, 6), grid(5, 5, 70), pf::Value("1,2,3"), pf::Value()})
        EXPECT_FALSE(BingoCard::from(cardMap(bad))) << bad.toText(80);
    EXPECT_FALSE(BingoCard::from(pf::Value(12)));
    // A list keeps its good cards.
    auto list = pf::Value(pf::List::make({cardMap(grid(5, 5)), cardMap(grid(3, 5)), pf::Value("x")}));
    // Of three entries, the grid of three rows and the plain text are dropped without costing the
    // good card its place.
    EXPECT_EQ(BingoCard::listFrom(list).size(), 1u);
}

// Guards toMap and from as a pair: a field written under one key and read under another would be
// lost on the way back.
TEST(BingoCardTest, TheRecordTravelsAndComesBackWhole) {
    auto card = BingoCard::from(cardMap(grid(5, 5)));
    ASSERT_TRUE(card);
    auto again = BingoCard::from(pf::Value(card->toMap()));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->numbers, card->numbers);
    EXPECT_EQ(again->numbersMarked, card->numbersMarked);
    // Searching backwards from position 0 makes this a test of the beginning only. The numbers are
    // written row by row, unlike the cells, which run down the columns.
    EXPECT_EQ(card->describe().rfind("bingoCardId: 7 numbers: 1,16,31,46,61", 0), 0u);
}

TEST(BingoCardTest, ThePracticeCardsKeepTheirColumnsAndFreeCentre) {
    for (int id = 0; id < 4; ++id) {
        auto card = BingoCard::tutorialCard(id);
        ASSERT_TRUE(card);
        EXPECT_EQ(card->bingoCardId, id);
        for (int cell = 1; cell <= 25; ++cell) {
            // Cell 6 gives column 1, whose numbers must lie between 16 and 30.
            const int n = card->numberAt(cell), col = (cell - 1) / 5;
            if (cell == 13) {
                EXPECT_EQ(n, 0);
                continue;
            }
            EXPECT_GE(n, 15 * col + 1) << id << " " << cell;
            EXPECT_LE(n, 15 * col + 15) << id << " " << cell;
        }
    }
    // The grid is stored by rows, so index 2 is the middle row: cells 3, 8, 13, 18 and 23, with
    // the free centre as its third value.
    EXPECT_EQ(BingoCard::tutorialCard(1)->numbers[2], (BingoCard::Grid::value_type{13, 25, 0, 56, 66}));
}

// The expected indexes fix the search order: rows come first, then columns from 5, the falling
// diagonal at 10, the rising one at 11 and the corners at 12. Reordering the patterns changes
// which line wins when two are complete.
TEST(BingoPatternsTest, TheFirstCompleteLineInOrder) {
    struct Case {
        const char* name;
        std::set<int> counted;
        int expected;  // index in the order, -1 none
    };
    const std::vector<Case> cases = {
        {"nothing", {}, -1},
        {"the top row", {1, 6, 11, 16, 21}, 0},
        {"the middle row through the centre", {3, 8, 13, 18, 23}, 2},
        {"the first column", {1, 2, 3, 4, 5}, 5},
        {"a row wins over a column found later", {1, 2, 3, 4, 5, 6, 11, 16, 21}, 0},
        {"the falling diagonal", {1, 7, 13, 19, 25}, 10},
        {"the rising diagonal", {5, 9, 13, 17, 21}, 11},
        {"the four corners", {1, 5, 21, 25}, 12},
        {"three corners", {1, 5, 21}, -1},
        {"four of a row", {1, 6, 11, 16}, -1},
    };
    for (const auto& c : cases) {
        // The centre gets no special treatment here: the caller's predicate must count cell 13
        // itself, as the middle row and diagonal cases do.
        auto got = BingoPatterns::firstComplete([&](int cell) { return c.counted.count(cell) > 0; });
        EXPECT_EQ(got ? static_cast<int>(*got) : -1, c.expected) << c.name;
    }
}

// The input is cells, but the result is numbers: with corners 1, 5 and 21 done, the open cell 25
// is column 4, row 4 and holds 15 × 4 + 1 + 4 = 65. Unlike in firstComplete, the free centre
// counts without being in the done set.
TEST(BingoPatternsTest, OneNumberShortOfALineIsRinged) {
    auto card = BingoCard::from(cardMap(grid(5, 5)));
    ASSERT_TRUE(card);
    struct Case {
        const char* name;
        std::set<int> done;
        std::set<int32_t> rings;
    };
    // Column B holds 1 to 5 (cells 1 to 5); the middle row holds 3, 18, free, 48, 63.
    const std::vector<Case> cases = {
        {"four of column B", {1, 2, 3, 4}, {5}},
        {"three of column B", {1, 2, 3}, {}},
        {"the middle row with the free centre counts four", {3, 8, 18}, {63}},
        {"three corners ring the fourth", {1, 5, 21}, {65}},
        {"a whole column rings nothing of it", {1, 2, 3, 4, 5}, {}},
    };
    for (const auto& c : cases) {
        auto got = BingoPatterns::oneToGo(*card, [&](int cell) { return c.done.count(cell) > 0; });
        // Copying into a set leaves order and repeats out of the comparison.
        EXPECT_EQ(std::set<int32_t>(got.begin(), got.end()), c.rings) << c.name;
    }
}

TEST(BingoSoundsTest, VoiceFileNamesAndTheirFallback) {
    EXPECT_EQ(BingoSounds::jokeCallName("_pt_BR", 15, "masc", ""), "bingo_pt_BR_15_masc.mp3");
    EXPECT_EQ(BingoSounds::jokeCallName("_pt_BR", 15, "masc", "_alt"), "bingo_pt_BR_15_masc_alt.mp3");
    // A plain call carries the _alt ending by itself, while a joke call takes its ending from the
    // caller.
    EXPECT_EQ(BingoSounds::plainCallName("_it_IT", 7, "fem"), "bingo_it_IT_7_fem_alt.mp3");
    EXPECT_EQ(BingoSounds::phraseName("_pt_BR", "fem", "temos_um_vencedor"),
              "bingo_pt_BR_fem_temos_um_vencedor.mp3");
    // German speaks with the English recordings.
    EXPECT_EQ(BingoSounds::plainCallName("_de_DE", 3, "masc"), "bingo_en_US_3_masc_alt.mp3");
    // The locale comes here without its leading underscore and must still give the same form of
    // name.
    EXPECT_EQ(BingoSounds::phraseName("de_DE", "masc", "bingo"), "bingo_en_US_masc_bingo.mp3");
    // Stands in for the sound files at hand: for 29, the masculine voice has just the plain call
    // and the feminine one just the joke call.
    const std::set<std::string> held = {"bingo_en_US_29_masc_alt.mp3", "bingo_en_US_29_fem.mp3"};
    const auto has = [&](const std::string& n) { return held.count(n) > 0; };
    // A missing joke call falls back to the plain call; a missing plain call or phrase is silent.
    EXPECT_EQ(BingoSounds::withFallback("bingo_en_US_29_masc.mp3", has), "bingo_en_US_29_masc_alt.mp3");
    EXPECT_EQ(BingoSounds::withFallback("bingo_en_US_29_fem.mp3", has), "bingo_en_US_29_fem.mp3");
    // This name already ends in _alt, so there is nothing further to fall back to and the result
    // is empty.
    EXPECT_EQ(BingoSounds::withFallback("bingo_en_US_30_masc_alt.mp3", has), "");
    EXPECT_EQ(BingoSounds::withFallback("bingo_en_US_masc_outro_vencedor.mp3", has), "");
}

}  // namespace
