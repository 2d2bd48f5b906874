/*
 * Pins the numbers the bot chooses by and the choices that follow from them. evaluateTable scores
 * a whole board and evaluateSingleMove one move on the board it starts from; the two searches, one
 * resting on each score, take the dice still to play and answer with the first move, or null when
 * there is none. Scores are compared exactly, so changing a weight means changing these figures
 * too. The searches must leave their board as it was.
 */
#include <gtest/gtest.h>

#include "BackgammonBoards.h"

namespace zt::test {

namespace {

// Plays NORTH's move on a clone, so one source board can serve several scores. The move must be
// legal: playPiece answers null otherwise, and doMove throws on null.
BackgammonTablePtr after(const BackgammonTablePtr& board, int from, int to) {
    auto copy = board->getClone();
    copy->doMove(copy->playPiece("NORTH", from, to));
    return copy;
}

TEST(BackgammonBotEvaluation, TheBoardScoresOfTheOpeningMoves) {
    const auto board = openingBoard("NORTH");
    EXPECT_EQ(board->evaluateTable(), 42981);
    // Against the opening's 42981, this six costs 3600 and 17>23 costs 4100, while 1>7 costs
    // nothing.
    EXPECT_EQ(after(board, 12, 18)->evaluateTable(), 39381);
    EXPECT_EQ(after(board, 17, 23)->evaluateTable(), 38881);
    EXPECT_EQ(after(board, 1, 7)->evaluateTable(), 42981);
}

TEST(BackgammonBotEvaluation, OutOfContactEachPieceCountsItsWayHomeAndEachPieceOff) {
    // NORTH: 2 off, 10 on 20, 3 on 24; SOUTH all home on 6.
    const auto board = makeBoard({{6, 15}}, {{20, 10}, {24, 3}}, "NORTH");
    // Comes to 10000 + 40000 = 50000. The second part is the ten pieces on 20; the three on 24 add
    // nothing.
    EXPECT_EQ(board->evaluateTable(), 2 * 5000 + 1000 * 10 * 4);
}

TEST(BackgammonBotEvaluation, TheScoresOfSingleMoves) {
    // The cases start from one quadrant each, as getQuadrant counts them for NORTH: 20 is in 0, 2
    // in 3, 8 in 2 and 14 in 1.
    struct Case {
        const char* name;
        BackgammonTablePtr board;
        int from;
        int to;
        int score;
    } cases[] = {
        {"bearing off from home", makeBoard({{6, 15}}, {{20, 1}}, "NORTH"), 20, 25, 80},
        {"the farthest quadrant to an empty point", makeBoard({{24, 15}}, {{2, 1}}, "NORTH"), 2, 5, 5},
        {"a hit from quadrant 2", makeBoard({{12, 1}, {24, 14}}, {{8, 1}}, "NORTH"), 8, 12, 60},
        {"quadrant 1 onto two own pieces", makeBoard({{1, 15}}, {{14, 1}, {16, 2}}, "NORTH"), 14, 16, 55},
    };
    for (auto& c : cases) {
        auto move = c.board->playPiece("NORTH", c.from, c.to);
        ASSERT_TRUE(move) << c.name;
        EXPECT_EQ(c.board->evaluateSingleMove(*move), c.score) << c.name;
        // The score is also left in the move itself, not just returned.
        EXPECT_EQ(move->score, c.score) << c.name;
    }
}

TEST(BackgammonBotEvaluation, WithOneDieLeftTheBestBoardWinsAndTheEarliestOfEqualBoards) {
    const auto board = openingBoard("NORTH");
    // With a 6: 1>7 keeps 42981, 12>18 gives 39381 and 17>23 38881: the earliest best is 1>7.
    auto best = board->getBestMoveBasedOnTable({6});
    ASSERT_TRUE(best);
    EXPECT_EQ(moveText(*best), "1>7");
    int top = -1000000;
    std::string first;
    for (const auto& m : board->getPossibleMoves("NORTH", 3)) {
        auto copy = board->getClone();
        copy->doMove(m->getClone());
        // Strictly greater keeps the earliest of equal boards, the same tie rule the search must
        // follow; with >= this loop would expect the last one.
        if (copy->evaluateTable() > top) {
            top = copy->evaluateTable();
            first = moveText(*m);
        }
    }
    best = board->getBestMoveBasedOnTable({3});
    ASSERT_TRUE(best);
    EXPECT_EQ(moveText(*best), first);
}

TEST(BackgammonBotEvaluation, BothOrdersOfTwoDiceAreSearched) {
    // SOUTH holds 24, so NORTH's piece on 18 has no 6: only the order 1 then 6 steps in (18>19) and
    // bears off from 19; 19>20 first leaves the 6 without a move.
    const auto board = makeBoard({{24, 2}, {1, 13}}, {{18, 1}, {19, 14}}, "NORTH");
    // Guards the premise: without this, the 6 could be played first and the test would no longer
    // show that the order matters.
    EXPECT_TRUE(board->getPossibleMoves("NORTH", 6).empty());
    const auto level3 = board->getBestMoveBasedOnTable({6, 1});
    ASSERT_TRUE(level3);
    EXPECT_EQ(moveText(*level3), "18>19");
    // Level 2: 18>19 onto fourteen scores 235, the bear-off after it 80; 19>20 alone scores -70.
    const auto level2 = board->getBestMoveBasedOnMove({6, 1});
    ASSERT_TRUE(level2);
    EXPECT_EQ(moveText(*level2), "18>19");
}

TEST(BackgammonBotEvaluation, TheLastPieceOffStandsAlone) {
    // Either die takes the piece off, but a 6 would read 24>25/30, so the expected text asks for
    // the exact 1.
    const auto board = makeBoard({{1, 15}}, {{24, 1}}, "NORTH");
    const auto move = board->getBestMoveBasedOnTable({1, 6});
    ASSERT_TRUE(move);
    EXPECT_EQ(moveText(*move), "24>25");
}

TEST(BackgammonBotEvaluation, ASearchNeverChangesTheBoardItSearches) {
    const auto board = makeBoard({{5, 1}, {6, 14}}, {{1, 2}, {19, 13}}, "NORTH");
    const auto before = board->tableToString();
    // The answers are dropped because only the effect on the board matters. A 4 from 1 hits SOUTH
    // on 5, so the searches go through captures too.
    board->getBestMoveBasedOnTable({4, 4, 4, 4});
    board->getBestMoveBasedOnMove({4, 2});
    EXPECT_EQ(board->tableToString(), before);
    // A hit searched on a copy leaves SOUTH's piece on the copy's bar, which scores +50 for NORTH
    // against the same board with that piece off.
    auto copy = board->getClone();
    const auto hit = copy->playPiece("NORTH", 1, 5);
    ASSERT_TRUE(hit && hit->isCapture());
    copy->doMove(hit->getClone());
    ASSERT_EQ(copy->stackAt(-1).size(), 1u);
    EXPECT_EQ(copy->stackAt(5).back()->position, "NORTH");
    const auto withPieceOff = makeBoard({{6, 14}}, {{1, 1}, {5, 1}, {19, 13}}, "NORTH");
    // NORTH stands alike on both boards, so the difference is down to SOUTH's fifteenth piece
    // alone: on the bar here, off there.
    EXPECT_EQ(copy->evaluateTable() - withPieceOff->evaluateTable(), 50);
    EXPECT_EQ(board->stackAt(5).front()->position, "SOUTH");
}

TEST(BackgammonBotEvaluation, NoMoveNoChoice) {
    // SOUTH must enter first, a 3 on 22 and a 5 on 20, and NORTH holds both with pairs. The side
    // to move matters: NORTH itself could play 1>4.
    const auto board = makeBoard({{-1, 1}, {6, 14}},
                                 {{19, 2}, {20, 2}, {21, 2}, {22, 2}, {23, 2}, {24, 2}, {1, 3}}, "SOUTH");
    EXPECT_EQ(board->getBestMoveBasedOnTable({3, 5}), nullptr);
    EXPECT_EQ(board->getBestMoveBasedOnMove({3, 5}), nullptr);
    EXPECT_EQ(board->getRandomMove("SOUTH", 3, 0.5), nullptr);
}

}  // namespace

}  // namespace zt::test
