/*
 * Checks which moves the rules allow a side for one die, mostly through a table of positions and
 * the texts of the moves expected. SOUTH moves down towards 0 and enters from the bar on 25 minus
 * the die; NORTH moves up towards 25 and enters on the die's own number. In the texts a + marks a
 * hit, and a number after a slash is where a bear-off larger than needed would have landed. Later
 * tests look moves up by their two indexes and cover blocked entry, the end of the game, the end
 * of contact and calls that must throw.
 */
#include <gtest/gtest.h>

#include "BackgammonBoards.h"
#include "backgammon/system/BackgammonError.h"

namespace zt::test {

namespace {

BackgammonTablePtr opening() {
    return openingBoard();
}

// The opening board with one of the side's pieces taken to the bar (SOUTH's from 24, NORTH's from 1).
BackgammonTablePtr openingWithOnBar(const std::string& side) {
    // One of the pair on 24 goes to -1 and the rest stay, so the side still has 1 + 1 + 5 + 3 + 5
    // = 15 pieces.
    if (side == "SOUTH")
        return makeBoard({{-1, 1}, {24, 1}, {13, 5}, {8, 3}, {6, 5}}, {{1, 2}, {12, 5}, {17, 3}, {19, 5}});
    return makeBoard({{24, 2}, {13, 5}, {8, 3}, {6, 5}}, {{-1, 1}, {1, 1}, {12, 5}, {17, 3}, {19, 5}});
}

struct MoveCase {
    const char* name;
    // A function and not a board, so each case builds its own fresh position when it runs; the
    // lambdas must capture nothing to convert to this pointer.
    BackgammonTablePtr (*board)();
    const char* side;
    int die;
    std::vector<std::string> moves;
};

const MoveCase MOVE_CASES[] = {
    {"south 1 on the opening board (13 blocked by five)", opening, "SOUTH", 1, {"6>5", "8>7", "24>23"}},
    {"north 6 on the opening board (19 may not leave)", opening, "NORTH", 6, {"1>7", "12>18", "17>23"}},
    {"south 5 on the opening board (6>1 and 24>19 blocked)", opening, "SOUTH", 5, {"8>3", "13>8"}},
    {"north enters with a 3", [] { return openingWithOnBar("NORTH"); }, "NORTH", 3, {"-1>3"}},
    {"south enters with a 3", [] { return openingWithOnBar("SOUTH"); }, "SOUTH", 3, {"-1>22"}},
    {"south may not enter on a point of five", [] { return openingWithOnBar("SOUTH"); }, "SOUTH", 6, {}},
    {"a lone north piece on the entry point is hit",
     [] {
         return makeBoard({{-1, 1}, {6, 14}}, {{22, 1}, {19, 14}});
     },
     "SOUTH",
     3,
     {"-1>22+"}},
    {"two north pieces block the entry point",
     [] {
         // The 3 enters on 22, which is held by two. The fourteen on 6 could play 6>3, but not
         // while a piece waits on the bar, so the list is empty.
         return makeBoard({{-1, 1}, {6, 14}}, {{22, 2}, {19, 13}});
     },
     "SOUTH",
     3,
     {}},
    {"a move onto a lone opponent hits it",
     [] {
         return makeBoard({{10, 1}, {6, 14}}, {{7, 1}, {19, 14}});
     },
     "SOUTH",
     3,
     {"6>3", "10>7+"}},
    {"south on 3 and 2: a 3 bears off exactly",
     [] {
         // Pieces not placed count as off, so all of SOUTH is home. The 3 takes the piece on 3 off
         // exactly; the one on 2 would overshoot and is not the rearmost.
         return makeBoard({{3, 1}, {2, 1}}, {{19, 15}});
     },
     "SOUTH",
     3,
     {"3>0"}},
    {"south on 3 and 2: a 6 bears off the rearmost",
     [] {
         // 3 - 6 = -3 gives the number after the slash. The piece on 2 stays, because one stands
         // behind it.
         return makeBoard({{3, 1}, {2, 1}}, {{19, 15}});
     },
     "SOUTH",
     6,
     {"3>0/-3"}},
    {"south on 3 and 2: a 1 moves inside home",
     [] {
         return makeBoard({{3, 1}, {2, 1}}, {{19, 15}});
     },
     "SOUTH",
     1,
     {"2>1", "3>2"}},
    {"south with a piece on 7 bears nothing off",
     [] {
         // Home is 1 to 6, so the piece on 7 keeps the fourteen on 5 from bearing off with the 6;
         // it can itself step to 1.
         return makeBoard({{7, 1}, {5, 14}}, {{19, 15}});
     },
     "SOUTH",
     6,
     {"7>1"}},
    {"north on 22 rearmost bears off with a 6",
     [] {
         return makeBoard({{6, 15}}, {{22, 2}, {23, 3}});
     },
     "NORTH",
     6,
     {"22>25/28"}},
    {"north on 22 rearmost bears off exactly with a 3",
     [] {
         return makeBoard({{6, 15}}, {{22, 2}, {23, 3}});
     },
     "NORTH",
     3,
     {"22>25"}},
    {"north with a piece on the bar is not home",
     [] {
         // A 2 would take 23 to 25 exactly, but the piece on the bar has to enter first.
         return makeBoard({{6, 15}}, {{-1, 1}, {23, 3}});
     },
     "NORTH",
     2,
     {"-1>2"}},
    {"north 2: 22 moves on, 23 bears off exactly",
     [] {
         return makeBoard({{6, 15}}, {{22, 2}, {23, 3}});
     },
     "NORTH",
     2,
     {"22>24", "23>25"}},
};

TEST(BackgammonMoveGeneration, EveryLegalMoveOfADieAndOnlyThose) {
    for (const auto& c : MOVE_CASES) {
        const auto board = c.board();
        // The order is compared too: moves come by rising start index for both sides, and the
        // bar's -1 is the lowest.
        EXPECT_EQ(moveTexts(board->getPossibleMoves(c.side, c.die)), c.moves) << c.name;
    }
}

TEST(BackgammonMoveGeneration, MovesCarryTheirDieAndTheOwnPiecesOnTheTarget) {
    const auto board = opening();
    const auto moves = board->getPossibleMoves("SOUTH", 5);
    ASSERT_EQ(moves.size(), 2u);
    // The first move is 8>3, onto an empty point; the second is 13>8, where three SOUTH pieces
    // already stand.
    EXPECT_EQ(moves[0]->numMyPieces, 0);
    EXPECT_EQ(moves[1]->numMyPieces, 3);
    for (const auto& m : moves) {
        EXPECT_EQ(m->numDice, 5);
        EXPECT_FALSE(m->isBearOff());
    }
    const auto exact = makeBoard({{3, 1}, {2, 1}}, {{19, 15}})->getPossibleMoves("SOUTH", 3);
    ASSERT_EQ(exact.size(), 1u);
    EXPECT_EQ(exact[0]->bearOffTo, 0);  // 0 counts as a bear-off
    EXPECT_TRUE(exact[0]->isBearOff());
    EXPECT_EQ(exact[0]->numMyPieces, 0);
}

TEST(BackgammonMoveGeneration, PlayPieceNamesAMoveByItsTwoIndexes) {
    // A count of 0 places nothing, so SOUTH's bar is empty and it may move freely, while NORTH has
    // a piece to enter.
    const auto board = makeBoard({{3, 1}, {2, 1}, {-1, 0}}, {{-1, 1}, {19, 14}}, "SOUTH");
    struct Case {
        const char* side;
        int from;
        int to;
        std::string move;  // "" when the rules answer none
    } cases[] = {
        {"SOUTH", 3, 0, "3>0"}, {"SOUTH", 3, -3, "3>0/-3"}, {"SOUTH", 2, -4, ""},   // not the rearmost
        {"SOUTH", 3, 2, "3>2"}, {"NORTH", -1, 4, "-1>4"},   {"NORTH", 19, 22, ""},  // bar first
        {"NORTH", 3, 5, ""},  // SOUTH's piece on 3 is not NORTH's to move
    };
    for (const auto& c : cases) {
        auto move = board->playPiece(c.side, c.from, c.to);
        EXPECT_EQ(move ? moveText(*move) : std::string(), c.move) << c.side << " " << c.from << ">" << c.to;
    }
    // Null means the rules refuse the move; an exception means the question makes no sense, such
    // as an empty start point or a distance no die can show.
    EXPECT_THROW(board->playPiece("SOUTH", 10, 8), BackgammonError);  // nothing stands on 10
    EXPECT_THROW(board->playPiece("SOUTH", 3, -5), BackgammonError);  // an increment of 8
}

TEST(BackgammonMoveGeneration, TheUserCannotEnterWhenEveryEntryPointHoldsTwo) {
    // SOUTH's own pairs block its entry as much as NORTH's.
    const auto blocked =
        makeBoard({{-1, 1}, {19, 2}, {20, 2}, {6, 10}}, {{21, 2}, {22, 2}, {23, 2}, {24, 2}, {1, 7}});
    // SOUTH enters on 19 to 24 and each of these points holds a pair, so no throw helps, and the
    // ten on 6 may not move before the bar is empty.
    EXPECT_FALSE(blocked->southHasPossiblePlays());
    const auto open =
        makeBoard({{-1, 1}, {19, 2}, {20, 2}, {6, 10}}, {{21, 2}, {22, 2}, {23, 2}, {24, 1}, {1, 8}});
    // Here 24 holds a single NORTH piece, so a 1 enters there with a hit.
    EXPECT_TRUE(open->southHasPossiblePlays());
    EXPECT_TRUE(opening()->southHasPossiblePlays());
}

TEST(BackgammonMoveGeneration, TheGameEndsWithTheFifteenthPieceOff) {
    const auto fourteen = makeBoard({{1, 1}}, {{19, 15}});
    EXPECT_FALSE(fourteen->isGameEnded());
    EXPECT_EQ(fourteen->getPointsSouth(), 14);
    EXPECT_EQ(fourteen->getWinnerPos(), std::nullopt);
    // No SOUTH stack means all fifteen are off; NORTH's points are 15 - 12 = 3.
    const auto fifteen = makeBoard({}, {{19, 12}});
    EXPECT_TRUE(fifteen->isGameEnded());
    EXPECT_EQ(fifteen->getWinnerPos(), "SOUTH");
    EXPECT_EQ(fifteen->getPointsNorth(), 3);
    const auto north = makeBoard({{6, 15}}, {});
    EXPECT_EQ(north->getWinnerPos(), "NORTH");
}

TEST(BackgammonMoveGeneration, ContactEndsWhenEveryNorthPiecePassedEverySouthPiece) {
    EXPECT_FALSE(opening()->isAllPiecesPassed());
    // NORTH only climbs and SOUTH only descends, so with NORTH on 7 and SOUTH on 6 they can no
    // longer meet.
    EXPECT_TRUE(makeBoard({{6, 15}}, {{7, 15}})->isAllPiecesPassed());
    EXPECT_FALSE(makeBoard({{7, 15}}, {{7, 0}, {6, 15}})->isAllPiecesPassed());
}

TEST(BackgammonMoveGeneration, MisuseIsAnError) {
    auto board = opening();
    // An increment of 7 is more than a die shows, and 0 is no step at all.
    EXPECT_THROW(board->getMoveBasedOnIncrement(board->pieces[0], 7), BackgammonError);
    EXPECT_THROW(board->getMoveBasedOnIncrement(board->pieces[0], 0), BackgammonError);
    BackgammonTable notBegun(false, true);
    // The size of this step is one a die can show, so the exception has to come from the state of
    // the board and not from the increment.
    EXPECT_THROW(notBegun.getMoveBasedOnIncrement(notBegun.pieces[0], -1), BackgammonError);
    // On the same board this call answers null instead of throwing, so its result has to be
    // checked.
    EXPECT_EQ(notBegun.getMoveDueToCurrNumPiecesOnTablePlace(notBegun.pieces[0], 23, 1), nullptr);
}

}  // namespace

}  // namespace zt::test
