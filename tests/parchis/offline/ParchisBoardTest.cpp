/*
 * Pins the numbering of the two boards: where each player's path starts, leaves the ring and ends,
 * how tile names are read and written, and how seat and piece ids map to zero-based indexes. No
 * game is set up; the tests query the two boards and the static helpers directly.
 */
#include <gtest/gtest.h>

#include "parchis/system/ParchisBoard.h"

namespace zt::test {
namespace {

TEST(ParchisBoardTest, PathsRunFromTheStartAroundTheRingIntoTheFinalRow) {
    struct Case {
        const ParchisBoard& board;
        int player, start, entry, firstFinal, goal;
    };
    const ParchisBoard& p = ParchisBoard::parchis();
    const ParchisBoard& l = ParchisBoard::ludo();
    for (const Case& c : {Case{p, 0, 5, 68, 93, 100}, Case{p, 1, 56, 51, 85, 92}, Case{p, 2, 39, 34, 77, 84},
                          Case{p, 3, 22, 17, 69, 76}, Case{l, 0, 2, 52, 71, 76}, Case{l, 1, 15, 13, 53, 58},
                          Case{l, 2, 28, 26, 59, 64}, Case{l, 3, 41, 39, 65, 70}}) {
        SCOPED_TRACE(std::to_string(c.player) + (c.board.isParchis() ? " parchis" : " ludo"));
        const auto& path = c.board.path(c.player);
        // The length counts the start tile and the final row but not home. On parchís, player 1
        // has 56 to 68 (13), 1 to 51 (51) and 85 to 92 (8), which makes 72; on ludo, player 0 has
        // 2 to 52 (51) and 71 to 76 (6), which makes 57.
        EXPECT_EQ(path.size(), c.board.isParchis() ? 72u : 57u);
        EXPECT_EQ(c.board.startTile(c.player), c.start);
        EXPECT_EQ(c.board.entryTile(c.player), c.entry);
        EXPECT_EQ(c.board.firstFinalTile(c.player), c.firstFinal);
        EXPECT_EQ(c.board.goalTile(c.player), c.goal);
        EXPECT_TRUE(c.board.isGoal(c.goal));
        EXPECT_TRUE(c.board.inFinalRow(c.player, c.firstFinal));
        EXPECT_FALSE(c.board.inFinalRow(c.player, c.entry));
    }
}

TEST(ParchisBoardTest, WireTilesReadInBothForms) {
    struct Case {
        const ParchisBoard& board;
        std::string wire;
        int tile;
    };
    // A letter counts on from the first tile of its row: 68a is 93, so 68h is 93 + 7 = 100.
    const ParchisBoard& p = ParchisBoard::parchis();
    const ParchisBoard& l = ParchisBoard::ludo();
    for (const Case& c :
         {Case{p, "68a", 93}, Case{p, "68h", 100}, Case{p, "17h", 76}, Case{p, "68c", 95}, Case{p, "51a", 85},
          Case{p, "34b", 78}, Case{p, "93", 93}, Case{p, "100", 100}, Case{p, "5", 5}, Case{l, "52a", 71},
          Case{l, "13f", 58}, Case{l, "39c", 67}, Case{l, "26a", 59}, Case{l, "76", 76}}) {
        SCOPED_TRACE(c.wire);
        EXPECT_EQ(c.board.readTile(c.wire), c.tile);
    }
    for (const std::string bad : {"", "x", "101", "68z", "-3", "5.5", "P1"})
        EXPECT_FALSE(p.readTile(bad)) << bad;
    // Ludo's final rows end at "f": a further letter names no tile of its row.
    for (const std::string bad : {"77", "13g", "52h"}) EXPECT_FALSE(l.readTile(bad)) << bad;
    // Final-row tiles come back with a letter, while a ring tile such as 40 comes back as its
    // plain number.
    EXPECT_EQ(p.letterForm(95), "68c");
    EXPECT_EQ(p.letterForm(76), "17h");
    EXPECT_EQ(l.letterForm(58), "13f");
    EXPECT_EQ(p.letterForm(40), "40");
}

TEST(ParchisBoardTest, IdsOfSeatsAndPieces) {
    EXPECT_EQ(ParchisBoard::seat(0), "A");
    EXPECT_EQ(ParchisBoard::seat(3), "D");
    EXPECT_EQ(ParchisBoard::seatIndex("C"), 2);
    EXPECT_EQ(ParchisBoard::seatIndex("E"), -1);
    // Arguments count from 0 and the digits in an id from 1, so seat 1, piece 2 is P23. An id with
    // a digit outside 1 to 4, such as P50 or P15, does not parse.
    EXPECT_EQ(ParchisBoard::pieceId(1, 2), "P23");
    EXPECT_EQ(ParchisBoard::parsePiece("P44"), std::make_pair(3, 3));
    for (const std::string bad : {"P50", "P15", "P1", "Q11", "P111"})
        EXPECT_FALSE(ParchisBoard::parsePiece(bad));
    ASSERT_EQ(ParchisBoard::allPieces().size(), 16u);
    EXPECT_EQ(ParchisBoard::allPieces().front(), "P11");
    EXPECT_EQ(ParchisBoard::allPieces().back(), "P44");
    EXPECT_TRUE(ParchisBoard::parchis().isSafe(63));
    EXPECT_FALSE(ParchisBoard::parchis().isSafe(93));
    EXPECT_TRUE(ParchisBoard::ludo().isSafe(10));
}

}  // namespace
}  // namespace zt::test
