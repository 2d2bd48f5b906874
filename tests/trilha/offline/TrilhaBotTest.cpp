// The Trilha bot's parts through their calls: the line and removal tests, the end test, the
// evaluation's extremes, the search's answers with one child and with none, and the board print.
#include <gtest/gtest.h>

#include <climits>

#include "trilha/system/bot/TrilhaBoardEvaluator.h"
#include "trilha/system/bot/TrilhaPlayTree.h"
#include "trilha/system/bot/TrilhaPlayTreeNode.h"

namespace zt {
namespace {

using Board = TrilhaPlayTreeNode::Board;

Board boardOf(std::initializer_list<std::pair<int, int>> cells) {
    Board b{};
    for (const auto& [i, v] : cells) b[size_t(i)] = v;
    return b;
}

TEST(TrilhaBot, LinesAndRemovals) {
    // The user's top line of the outer ring (cells 1, 2, 3) and a piece outside lines (cell 9).
    const Board b = boardOf({{1, 1}, {2, 1}, {3, 1}, {9, 1}, {5, 2}});
    EXPECT_TRUE(TrilhaPlayTreeNode::didMill(b, 2));
    EXPECT_FALSE(TrilhaPlayTreeNode::didMill(b, 9));
    struct Case {
        int cell;
        bool removable;
    };
    for (const Case& c : std::vector<Case>{{2, false}, {9, true}, {5, false}, {0, false}})
        EXPECT_EQ(TrilhaPlayTreeNode::canRemove(c.cell, b, 2), c.removable) << c.cell;
    // When every piece of the user stands in a line, any can go.
    const Board all = boardOf({{1, 1}, {2, 1}, {3, 1}});
    EXPECT_TRUE(TrilhaPlayTreeNode::canRemove(2, all, 2));
}

TEST(TrilhaBot, TheEndTestAndTheEvaluationsExtremes) {
    const Board two = boardOf({{1, 1}, {2, 1}, {9, 2}, {10, 2}, {11, 2}});
    EXPECT_FALSE(TrilhaBoardEvaluator::isGameOver(two, TrilhaGameMode::PLACE_PIECES));
    EXPECT_TRUE(TrilhaBoardEvaluator::isGameOver(two, TrilhaGameMode::MOVE_PIECES));
    // The bot has lost with the user's nine pieces on the board: exactly the lowest int.
    Board lost{};
    for (int i = 0; i < 9; ++i) lost[size_t(i)] = 1;
    lost[20] = 2;
    lost[21] = 2;
    EXPECT_EQ(TrilhaBoardEvaluator::evaluate(lost, 2, 2, 30, TrilhaGameMode::MOVE_PIECES), INT_MIN);
    // A won position scores the highest int less the ply count.
    const Board won = boardOf({{20, 1}, {1, 2}, {3, 2}, {5, 2}});
    EXPECT_EQ(TrilhaBoardEvaluator::evaluate(won, 2, 1, 25, TrilhaGameMode::MOVE_PIECES), INT_MAX - 25);
    // Lines: a full line of the bot's adds 12.
    EXPECT_EQ(TrilhaBoardEvaluator::evaluateMills(boardOf({{1, 2}, {2, 2}, {3, 2}}), 2),
              12 + 3 * 2 /* each corner's other line: one piece, two empty */);
}

TEST(TrilhaBot, ARootWithOneChildOrNoneAnswersWithoutLookahead) {
    // The bot removes the only user piece outside a line (the left line of cells 1, 0, 7 stands).
    const Board one = boardOf({{0, 1}, {1, 1}, {7, 1}, {9, 1}, {2, 2}, {3, 2}, {4, 2}});
    TrilhaPlayTree tree(one, TrilhaGameMode::REMOVE_PIECES, 5, 2, 20);
    auto play = tree.best();
    ASSERT_TRUE(play);
    EXPECT_EQ(play->getDestPos(), 9);
    EXPECT_EQ(play->getOrigPos(), 9);
    EXPECT_EQ(tree.depth, 0);  // no lookahead
    // A removal in the placing phase with a side under three pieces: no play.
    TrilhaPlayTree none(boardOf({{0, 1}, {1, 2}, {2, 2}, {3, 2}}), TrilhaGameMode::REMOVE_PIECES, 5, 2, 5);
    EXPECT_FALSE(none.best());
    EXPECT_EQ(TrilhaPlay().toString(), "0 0");
    EXPECT_EQ(TrilhaPlay(4, 12).toString(), "4 12");
}

TEST(TrilhaBot, TheBoardPrint) {
    Board b{};
    for (int i = 0; i < 24; ++i) b[size_t(i)] = i % 3;
    EXPECT_EQ(TrilhaPlayTreeNode::printBoard(b),
              "1     2     0\n  0   1   2\n    2 0 1\n0 2 1   2 0 1\n    2 1 0\n  0   2   1\n1     0     2");
}

TEST(TrilhaBot, TheWorkersAnswerAndItsRefusals) {
    auto board = pf::List::make();
    for (int i = 0; i < 24; ++i) board->push(pf::Value(0));
    const pf::Value answer = TrilhaPlayTree::think({pf::Value(board), pf::Value("PLACE_PIECES"), pf::Value(1),
                                                    pf::Value(2), pf::Value(0), pf::Value(5.0)});
    ASSERT_TRUE(answer.list());
    ASSERT_EQ(answer.list()->size(), 2u);
    EXPECT_THROW(TrilhaPlayTree::think({pf::Value(1)}), std::invalid_argument);
    EXPECT_THROW(TrilhaPlayTree::think({pf::Value(board), pf::Value("SING"), pf::Value(1), pf::Value(2),
                                        pf::Value(0), pf::Value(5.0)}),
                 std::invalid_argument);
}

}  // namespace
}  // namespace zt
