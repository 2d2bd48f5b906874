// The checkers engine through its calls: both square numberings, the step records, the initial
// layout, hand-worked tables of capture cases (compulsory and longest captures, kings' flying
// captures and landings, crowning in the middle of a sequence) and the end of a game.
#include <gtest/gtest.h>

#include <stdexcept>

#include "CheckersPositions.h"
#include "damas/system/Checkers.h"
#include "damas/system/Node.h"

namespace {

using zt::damas::Checkers;
using zt::damas::Coordinate;
using zt::damas::GameOver;
using zt::damas::Move;
using zt::test::checkersPosition;
using zt::test::Placed;
using zt::test::stepTexts;

// Two numberings meet here. toZentaroPos counts the playable squares from the top left, four to a
// row, while boardNumber counts from the bottom right, so on a playable square the two add up to
// 31. (5,1) gives 4 * 5 + 1 / 2 = 20 and 31 - 20 = 11.
TEST(CheckersCoordinate, BoardNumbersAndEngineNumbersMatchTheirTables) {
    EXPECT_TRUE(Coordinate::converToAICoordinate(0).equals(Coordinate(7, 7)));
    EXPECT_TRUE(Coordinate::converToAICoordinate(31).equals(Coordinate(0, 0)));
    EXPECT_TRUE(Coordinate::converToAICoordinate(3).equals(Coordinate(7, 1)));
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c) {
            // Only squares whose row and column add up to an even number are playable. Each row
            // then has four columns, and c / 2 maps them to 0..3 whether they are 0,2,4,6 or
            // 1,3,5,7.
            if ((r + c) % 2 != 0) continue;
            const Coordinate sq(r, c);
            EXPECT_EQ(sq.toZentaroPos(true), sq.toZentaroPos(false));
            EXPECT_EQ(sq.toZentaroPos(), 4 * r + c / 2);
            // The table's columns run mirrored, hence 7 - c: the number of (5,1) is found at
            // [5][6].
            EXPECT_EQ(31 - sq.toZentaroPos(), Coordinate::conversionTable2[size_t(r)][size_t(7 - c)]);
            // A round trip: the board number of a square must lead back to that same square.
            EXPECT_TRUE(Coordinate::converToAICoordinate(sq.boardNumber()).equals(sq));
        }
    EXPECT_EQ(Coordinate(5, 1).toZentaroPos(), 20);
    EXPECT_EQ(Coordinate(5, 1).boardNumber(), 11);
    EXPECT_EQ(Coordinate(5, 1).toString(), "Coord, r: 5, c: 1");
}

TEST(CheckersCoordinate, SquaresOffTheBoardAreRefusedWithTheirMessage) {
    try {
        // The temporary exists only for its constructor's check; row 8 is the first one past the
        // valid 0..7.
        Coordinate(8, 1);
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Coordinate, wrong row: 8, col: 1");
    }
    // Valid numbers are 0..31, so -1 and 32 are the nearest wrong ones on either side.
    for (int b : {-1, 32, 100}) {
        try {
            Coordinate::converToAICoordinate(b);
            FAIL() << b;
        } catch (const std::out_of_range& e) {
            EXPECT_EQ(std::string(e.what()),
                      "converToAICoordinate, position not found: " + std::to_string(b));
        }
    }
}

TEST(CheckersCoordinate, TheJumpedPieceOfATypedMove) {
    struct Case {
        Coordinate begin, end;
        std::vector<Placed> pieces;
        std::optional<Coordinate> jumped;
    };
    // In order: a one-square step jumps nothing; a two-square move over an opponent yields the
    // middle square; the same move over an empty square yields nothing; a king's move of five
    // squares finds the one piece on its way, wherever it stands.
    const std::vector<Case> cases = {
        {{5, 1}, {4, 0}, {{5, 1, 1}}, std::nullopt},
        {{5, 1}, {3, 3}, {{5, 1, 1}, {4, 2, 2}}, Coordinate(4, 2)},
        {{5, 1}, {3, 3}, {{5, 1, 1}}, std::nullopt},
        {{7, 7}, {2, 2}, {{7, 7, 1, true}, {4, 4, 2}}, Coordinate(4, 4)},
    };
    for (const Case& c : cases) {
        const Checkers g = checkersPosition(1, c.pieces);
        const auto got = Coordinate::getJumpOver(c.begin, c.end, g);
        // This must be an ASSERT: it ends the test when only one side has a value, so c.jumped can
        // be dereferenced below.
        ASSERT_EQ(got.has_value(), c.jumped.has_value()) << c.begin.toString() << " " << c.end.toString();
        if (got) {
            EXPECT_TRUE(got->equals(*c.jumped));
        }
    }
}

TEST(CheckersRecords, StepsCellsAndResults) {
    const Move m(Coordinate(5, 1), Coordinate(4, 0), std::nullopt, 1, false);
    EXPECT_EQ(m.toStringShort(), "5,1,4,0");
    EXPECT_EQ(m.toString(), "begin, row: 5, col: 1, end, row: 4, col: 0");
    // Up means towards row 0: the row falls from 5 to 4 and the column from 1 to 0, so exactly one
    // of the four direction tests may hold.
    EXPECT_TRUE(m.isUpLeftMove());
    EXPECT_FALSE(m.isUpRightMove() || m.isDownLeftMove() || m.isDownRightMove());
    zt::damas::Cell a{1, false};
    zt::damas::Cell b = a.deepCopy();
    b.king = true;
    EXPECT_TRUE(b.king);
    EXPECT_FALSE(a.king);
    EXPECT_FALSE(GameOver(2).draw);
    // A draw is a result without a victor, whereas a result built from a victor alone is no draw.
    EXPECT_TRUE(GameOver(std::nullopt, true).draw);
}

TEST(CheckersRules, TheInitialLayoutAndItsSevenOpeningSteps) {
    const Checkers g(1);
    EXPECT_EQ(g.countPieces(1), 12);
    EXPECT_EQ(g.countPieces(2), 12);
    const auto layout = g.getInitPosition();
    ASSERT_EQ(layout.size(), 24u);
    // Side 2 is listed first, from the top row; the squares of side 1 begin at index 12, with its
    // bottom row.
    EXPECT_EQ(layout.front().player, 2);
    EXPECT_TRUE(layout.front().coord.equals(Coordinate(0, 0)));
    EXPECT_TRUE(layout[12].coord.equals(Coordinate(7, 1)));
    // The order is part of the contract, since callers pick steps by index: pieces from left to
    // right, the left target before the right. Four men with two targets each would give eight,
    // but (5,7) has no square to its right, which leaves seven.
    EXPECT_EQ(stepTexts(g.getPossibleMovess(false)),
              (std::vector<std::string>{"5,1,4,0", "5,1,4,2", "5,3,4,2", "5,3,4,4", "5,5,4,4", "5,5,4,6",
                                        "5,7,4,6"}));
    // The numbers fall because the squares come in reading order: (5,1) is 11 and the last one,
    // (7,7), is 0.
    EXPECT_EQ(g.getPiecesPositionRefresh(true, false),
              (std::vector<int>{11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
    std::vector<int> bot;
    for (int n = 31; n >= 20; --n) bot.push_back(n);
    EXPECT_EQ(g.getPiecesPositionRefresh(false, false), bot);
    const auto table = g.getCaptureMoves(1, Coordinate::createEmptyTable());
    EXPECT_TRUE(Checkers::getTableEmpty(table));
}

// Each case: the pieces, the side to move, and the legal first steps in order.
TEST(CheckersRules, CaptureCases) {
    struct Case {
        const char* name;
        std::vector<Placed> pieces;
        std::vector<std::string> steps;
    };
    // Three cases traced. With the opponent on (1,3), the king landing on (2,2) can go on over it
    // to (0,4), and no other landing can capture again, so only "7,7,2,2" remains. In the
    // longer-capture case (5,5) takes (4,6), then (2,6) from (3,7), which beats the single piece
    // (5,1) could take. In the last one the man lands on (0,4), is crowned, and then reaches (2,6)
    // across the empty (1,5), making two captures.
    const std::vector<Case> cases = {
        {"a man captures backwards, and no plain step is legal meanwhile",
         {{4, 4, 1}, {5, 5, 2}, {7, 1, 1}, {0, 0, 2}},
         {"4,4,6,6"}},
        {"a lone king flies over the whole empty diagonal, nearest first",
         {{7, 7, 1, true}},
         {"7,7,6,6", "7,7,5,5", "7,7,4,4", "7,7,3,3", "7,7,2,2", "7,7,1,1", "7,7,0,0"}},
        {"a king's long capture lands on any empty square beyond",
         {{7, 7, 1, true}, {4, 4, 2}},
         {"7,7,3,3", "7,7,2,2", "7,7,1,1", "7,7,0,0"}},
        {"a piece with nothing beyond it on the crossing line changes no landing",
         {{7, 7, 1, true}, {4, 4, 2}, {2, 0, 2}},
         {"7,7,3,3", "7,7,2,2", "7,7,1,1", "7,7,0,0"}},
        {"a landing that can take again across its line is the only one offered",
         {{7, 7, 1, true}, {4, 4, 2}, {1, 3, 2}},
         {"7,7,2,2"}},
        {"the longer of two captures is compulsory",
         {{5, 1, 1}, {4, 2, 2}, {5, 5, 1}, {4, 6, 2}, {2, 6, 2}},
         {"5,5,3,7"}},
        {"two pieces that jump, or are jumped, in a row block a capture",
         {{5, 1, 1}, {4, 2, 2}, {3, 3, 2}, {0, 6, 2}},
         {"5,1,4,0"}},
        {"a man crowned by its capture goes on as a king: the two-capture sequence is the one",
         {{2, 2, 1}, {1, 3, 2}, {2, 6, 2}, {3, 1, 1}, {2, 0, 2}},
         {"2,2,0,4"}},
    };
    for (const Case& c : cases) {
        const Checkers g = checkersPosition(1, c.pieces);
        EXPECT_EQ(stepTexts(g.getPossibleMovess(false)), c.steps) << c.name;
        // The user's check agrees: every listed step passes, a plain step fails while a capture exists.
        for (const Move& step : g.getPossibleMovess(false)) {
            // The step is rebuilt as the user's input would give it, from its two squares alone:
            // the jumped piece is worked out from the board and not copied from the listed step.
            const Move typed(step.coordBegin, step.coordEnd,
                             Coordinate::getJumpOver(step.coordBegin, step.coordEnd, g), 1,
                             g.getCell(step.coordBegin).king);
            EXPECT_TRUE(g.isMoveValid2(typed, step.coordEnd.boardNumber(), 1)) << c.name;
        }
    }
}

TEST(CheckersRules, AShorterCaptureAndAPlainStepAreRefusedToTheUser) {
    const Checkers g = checkersPosition(1, {{5, 1, 1}, {4, 2, 2}, {5, 5, 1}, {4, 6, 2}, {2, 6, 2}});
    // This jump over (4,2) would be legal by itself; it fails only because (5,5) can take two
    // pieces.
    const Move shorter(Coordinate(5, 1), Coordinate(3, 3), Coordinate(4, 2), 1, false);
    EXPECT_FALSE(g.isMoveValid2(shorter, Coordinate(3, 3).boardNumber(), 1));
    const Move plain(Coordinate(5, 1), Coordinate(4, 0), std::nullopt, 1, false);
    EXPECT_FALSE(g.isMoveValid2(plain, Coordinate(4, 0).boardNumber(), 1));
    const Move fromEmpty(Coordinate(6, 0), Coordinate(5, 1), std::nullopt, 1, false);
    EXPECT_FALSE(g.isMoveValid2(fromEmpty, Coordinate(5, 1).boardNumber(), 1));
}

TEST(CheckersRules, ASequenceGoesOnWithTheSamePieceAndCapturedPiecesLeaveAtOnce) {
    Checkers g = checkersPosition(1, {{5, 5, 1}, {4, 6, 2}, {2, 6, 2}, {0, 0, 2}});
    const Move made = g.makeMove(g.getPossibleMovess(false).at(0));
    EXPECT_EQ(made.toStringShort(), "5,5,3,7");
    EXPECT_EQ(g.getCell(4, 6).player, Checkers::EMPTY);
    // The turn stays with side 1 while the same piece can still capture, and pieceMustPerformJump
    // holds the square it now stands on.
    EXPECT_EQ(g.player, 1);
    ASSERT_TRUE(g.pieceMustPerformJump);
    EXPECT_TRUE(g.pieceMustPerformJump->equals(Coordinate(3, 7)));
    EXPECT_TRUE(g.jumpAgainPossible(made, true));
    EXPECT_FALSE(g.checkGameOver());
    // hadJump() passes on that a sequence is under way, so only the continuation of the piece on
    // (3,7) is listed.
    EXPECT_EQ(stepTexts(g.getPossibleMovess(g.hadJump())), (std::vector<std::string>{"3,7,1,5"}));
    // The capture table marks both landings of the longest sequence.
    const auto table = g.getCaptureMoves(1, Coordinate::createEmptyTable(), true);
    // The table is mirrored like the conversion table: column 5 is stored at 7 - 5 = 2.
    EXPECT_EQ(table[1][2], Coordinate(1, 5).boardNumber());
    g.makeMove(g.getPossibleMovess(g.hadJump()).at(0));
    // With no further capture the turn passes and the forced piece is cleared; of the three
    // opponents only the one on (0,0) is left.
    EXPECT_EQ(g.player, 2);
    EXPECT_FALSE(g.pieceMustPerformJump);
    EXPECT_EQ(g.countPieces(2), 1);
}

TEST(CheckersRules, AManCrownedInTheMiddleOfACaptureTakesOnAsAFlyingKing) {
    Checkers g = checkersPosition(1, {{2, 2, 1}, {1, 3, 2}, {2, 6, 2}, {7, 7, 2}});
    const Move made = g.makeMove(g.getPossibleMovess(false).at(0));
    EXPECT_TRUE(made.king);
    EXPECT_TRUE(g.getCell(0, 4).king);
    EXPECT_EQ(g.player, 1);
    // The piece on (2,6) is two squares away from (0,4), out of a man's reach, so this step exists
    // only if the crown counts at once.
    EXPECT_EQ(stepTexts(g.getPossibleMovess(g.hadJump())), (std::vector<std::string>{"0,4,3,7"}));
}

TEST(CheckersRules, FortyStepsWithoutACaptureDrawAndACaptureRestartsTheCount) {
    Checkers g = checkersPosition(1, {{7, 1, 1, true}, {0, 6, 2, true}});
    // The kings do share long diagonals during this shuttle, but all four squares lie on the
    // board's edge, so there is no landing beyond either king and no capture ever becomes
    // compulsory.
    const Move there1(Coordinate(7, 1), Coordinate(6, 0), std::nullopt, 1, true);
    const Move back1(Coordinate(6, 0), Coordinate(7, 1), std::nullopt, 1, true);
    const Move there2(Coordinate(0, 6), Coordinate(1, 7), std::nullopt, 2, true);
    const Move back2(Coordinate(1, 7), Coordinate(0, 6), std::nullopt, 2, true);
    for (int step = 1; step <= 40; ++step) {
        // Each round is one step per side: steps 1 and 2 are round 0 and go out, steps 3 and 4 are
        // round 1 and come back.
        const int round = (step - 1) / 2;
        const bool first = step % 2 == 1;
        g.makeMove(first ? (round % 2 == 0 ? there1 : back1) : (round % 2 == 0 ? there2 : back2));
        const auto over = g.checkGameOver();
        // The count covers both sides together: the draw falls on the fortieth step, twenty by
        // each king, and not one step earlier.
        if (step < 40) {
            ASSERT_FALSE(over) << step;
        } else {
            ASSERT_TRUE(over);
            EXPECT_TRUE(over->draw);
            EXPECT_FALSE(over->victor);
        }
    }
    Checkers h = checkersPosition(1, {{5, 1, 1}, {4, 2, 2}, {0, 6, 2}});
    // One more step without a capture would reach 40; the only legal step here is a capture, which
    // sets the count to 0 instead.
    h.numPlaysWithoutJump = 39;
    h.makeMove(h.getPossibleMovess(false).at(0));
    EXPECT_EQ(h.numPlaysWithoutJump, 0);
}

TEST(CheckersRules, EndsOfAGame) {
    // A side that has pieces but no step loses.
    Checkers blocked = checkersPosition(1, {{1, 1, 1}, {0, 0, 2}, {0, 2, 2}});
    // The man on (1,1) finds both squares ahead occupied, and a jump over either would leave the
    // board.
    auto over = blocked.checkGameOver();
    ASSERT_TRUE(over);
    EXPECT_EQ(over->victor, 2);
    // A side without pieces loses.
    Checkers none = checkersPosition(2, {{5, 1, 1}});
    EXPECT_EQ(none.checkGameOver()->victor, 1);
    // A pending capture neither loses a blocked side nor draws.
    Checkers pending = checkersPosition(1, {{1, 1, 1}, {0, 0, 2}, {0, 2, 2}});
    // Both endings are set up at once, the blocked position from above and a count of 40, so a
    // null result shows that the pending capture holds back each of them.
    pending.pieceMustPerformJump = Coordinate(1, 1);
    pending.numPlaysWithoutJump = 40;
    EXPECT_FALSE(pending.checkGameOver());
    // A finished game offers no steps.
    EXPECT_TRUE(blocked.getPossibleMoves(Coordinate(1, 1)).empty());
}

TEST(CheckersRules, ADeepCopyIsIndependentAndStartsItsCountAgain) {
    Checkers g(1);
    g.makeMove(g.getPossibleMovess(false).at(0));
    // A value other than 0 is needed here, or the copy's restarted count could not be told from a
    // copied one.
    g.numPlaysWithoutJump = 12;
    Checkers copy = g.deepCopy();
    EXPECT_EQ(copy.numPlaysWithoutJump, 0);
    EXPECT_EQ(copy.player, g.player);
    EXPECT_EQ(copy.lastMove->toStringShort(), g.lastMove->toStringShort());
    copy.setCell(2, 0, Checkers::EMPTY);
    EXPECT_EQ(g.getCell(2, 0).player, 2);
    // The optional argument replaces the side to move; without it the copy would keep side 2,
    // whose turn it is after the step above.
    EXPECT_EQ(g.deepCopy(1).player, 1);
}

TEST(CheckersRules, AStepThatIsNotValidIsRefusedAndChangesNothing) {
    Checkers g(1);
    const Move bad(Coordinate(4, 0), Coordinate(3, 1), std::nullopt, 1, false);
    EXPECT_FALSE(g.isMoveValid(bad));
    // makeMove checks the step itself and throws before touching the board or the turn, so a
    // caller that skips isMoveValid cannot spoil the game. Here (4,0) is empty in the initial
    // layout.
    EXPECT_THROW(g.makeMove(bad), std::logic_error);
    EXPECT_EQ(g.countPieces(1), 12);
    EXPECT_EQ(g.player, 1);
}

TEST(CheckersRules, PlainValuesRoundTripAndDamagedOnesAreRefused) {
    Checkers g(1);
    // A step is made first so that lastMove is set and the round trip covers it as well as the
    // board.
    g.makeMove(g.getPossibleMovess(false).at(2));
    const Checkers back = Checkers::fromValues(g.toValues());
    EXPECT_EQ(back.player, g.player);
    EXPECT_EQ(back.lastMove->toStringShort(), g.lastMove->toStringShort());
    EXPECT_EQ(back.getPiecesPositionRefresh(true, false), g.getPiecesPositionRefresh(true, false));
    pf::List broken = g.toValues();
    broken.at(0) = pf::Value(7);
    EXPECT_THROW(Checkers::fromValues(broken), std::invalid_argument);
    EXPECT_THROW(Checkers::fromValues(pf::List()), std::invalid_argument);
}

}  // namespace
