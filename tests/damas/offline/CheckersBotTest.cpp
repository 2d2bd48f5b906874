// The checkers bot through its calls, on a clock that stands still unless a case moves it: its
// choice at depth 1, captures only of the longest sequences, a multiple capture step by step, the
// material score, the refusal on a finished game and the time budget.
#include <gtest/gtest.h>

#include "CheckersPositions.h"
#include "damas/system/CheckersBot.h"
#include "damas/system/Node.h"

namespace {

using zt::damas::Checkers;
using zt::damas::CheckersBot;
using zt::damas::Coordinate;
using zt::damas::Node;
using zt::test::checkersPosition;
using zt::test::Placed;

CheckersBot stillBot() {
    CheckersBot bot;
    bot.setClock([] { return 1000.0; });
    bot.currentTime = 1000;
    return bot;
}

TEST(CheckersBot, AtDepthOneWithNothingInReachItPlaysTheLastLegalStep) {
    Checkers g(2);
    CheckersBot bot = stillBot();
    const auto made = bot.makeAiMove(g, 1);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->toStringShort(), "2,6,3,7");
    EXPECT_EQ(made->coordBegin.boardNumber(), 20);
    EXPECT_EQ(made->coordEnd.boardNumber(), 16);
    EXPECT_EQ(g.player, 1);
}

TEST(CheckersBot, ItTakesTheLongestCaptureStepByStep) {
    // The bot (moving down) may take one piece with (2,0) or two with (3,5).
    Checkers g = checkersPosition(2, {{2, 0, 2}, {3, 1, 1}, {3, 5, 2}, {4, 4, 1}, {6, 2, 1}, {7, 7, 1}});
    for (int depth : {1, 2, 4}) {
        Checkers game = g.deepCopy();
        CheckersBot bot = stillBot();
        const auto first = bot.makeAiMove(game, depth);
        ASSERT_TRUE(first);
        EXPECT_EQ(first->toStringShort(), "3,5,5,3") << depth;
        EXPECT_TRUE(game.jumpAgainPossible(*first));
        EXPECT_EQ(game.player, 2);
        const auto second = bot.makeAiMove(game, depth);
        ASSERT_TRUE(second);
        EXPECT_EQ(second->toStringShort(), "5,3,7,1") << depth;
        EXPECT_TRUE(second->king);  // crowned on the user's home row
        EXPECT_EQ(game.player, 1);
    }
}

TEST(CheckersBot, MaterialCountsAManOneAndAKingThree) {
    const Node n(checkersPosition(
        1, {{7, 1, 1}, {7, 3, 1}, {7, 5, 1}, {5, 5, 1, true}, {0, 0, 2}, {0, 2, 2}, {0, 4, 2}, {0, 6, 2}}));
    EXPECT_EQ(n.getNonLeafScore(), 2);
    Checkers won = n.game;
    won.gameOver = zt::damas::GameOver(1);
    EXPECT_EQ(Node(won).getScore(), std::numeric_limits<double>::max());
}

TEST(CheckersBot, AtDepthTwoAStepThatLeavesTheUserNoStepIsPlayedAtOnce) {
    // The user's man on (1,7) has no step once the bot's king stands on (0,6).
    Checkers g = checkersPosition(2, {{1, 7, 1}, {2, 4, 2, true}});
    CheckersBot bot = stillBot();
    const auto result = bot.minMax(Node(g), 2, false);
    ASSERT_TRUE(result.first);
    EXPECT_EQ(result.second, -2147483648.0);
    EXPECT_EQ(result.first->toStringShort(), "2,4,0,6");
}

TEST(CheckersBot, AFinishedGameIsRefusedAndAStaleClockScoresTheRootAlone) {
    Checkers over = checkersPosition(1, {{1, 1, 1}, {0, 0, 2}, {0, 2, 2}});
    over.checkGameOver();
    CheckersBot bot = stillBot();
    EXPECT_THROW(bot.makeAiMove(over, 2), std::logic_error);
    EXPECT_EQ(over.countPieces(1), 1);

    CheckersBot late;
    late.setClock([] { return 10000.0; });
    late.currentTime = 5000;  // the budget has passed
    const auto result = late.minMax(Node(Checkers(2)), 4, false);
    EXPECT_FALSE(result.first);
    EXPECT_EQ(result.second, 0);
}

TEST(CheckersBot, TheWorkersAnswerIsTheStepTheBotWouldPlay) {
    Checkers g(2);
    const pf::Value answer = CheckersBot::think(
        pf::List({pf::Value(std::make_shared<pf::List>(g.toValues())), pf::Value(1), pf::Value(-1)}));
    ASSERT_TRUE(answer.list());
    EXPECT_EQ(answer.list()->join(","), "2,6,3,7");
    Checkers blocked = checkersPosition(2, {{0, 0, 2}, {1, 1, 1}, {2, 2, 1}});
    const pf::Value none = CheckersBot::think(
        pf::List({pf::Value(std::make_shared<pf::List>(blocked.toValues())), pf::Value(2), pf::Value(-1)}));
    ASSERT_TRUE(none.list());
    EXPECT_TRUE(none.list()->empty());
    EXPECT_THROW(CheckersBot::think(pf::List({pf::Value(1)})), std::invalid_argument);
}

}  // namespace
