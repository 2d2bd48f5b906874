// Checkers training games in the app, as a user plays them: the game choice, the checkers tile, its
// training room and the bot's level, then every step of the user by two taps (the piece, then its
// target square) against the real bot, to the end of the game, the shared end screen and the next
// game's set-up, whose colours are swapped.
#include <gtest/gtest.h>

#include "../../graphics/AppFixture.h"
#include "DamasBoardTaps.h"
#include "avatar/Avatar.h"
#include "damas/DamasGameScreen.h"
#include "damas/system/DamasSystem.h"
#include "graphics/lobby/RoomChoiceScreen.h"
#include "graphics/screen/Dialog.h"
#include "graphics/table/TableBots.h"
#include "savegame/SaveGame.h"
#include "support/SeatShowsPlayer.h"

namespace {

using zt::DamasGameScreen;

class DamasRoadTest : public zt::test::AppTest {
  protected:
    void tapSquare(int n) {
        const pf::Point p = zt::test::damasSquarePoint(*table, n);
        host.tap(p.x, p.y);
    }
    bool myTurnShown() const {
        auto avatar = table->getSeatAvatar("SOUTH");
        return table->currentPlayerPosition == "SOUTH" && avatar &&
               shownOnStage(avatar->getChildByName("glow")) && !table->engine->ended() &&
               table->animTimeline->getChildren().empty();
    }
    /// One step by two taps: the piece, then its target. The step is one the rules allow, picked
    /// by the seed among them (a user who knows the rules).
    bool playOneStepByTaps(unsigned seed) {
        auto& game = *table->engine->game;
        const auto steps = game.getPossibleMovess(game.hadJump());
        if (steps.empty()) return false;
        const auto& step = steps[seed % steps.size()];
        tapSquare(step.coordBegin.boardNumber());
        run(500);
        tapSquare(step.coordEnd.boardNumber());
        run(500);
        return true;
    }

    DamasGameScreen* table = nullptr;
};

TEST_F(DamasRoadTest, AWholeGameAgainstTheBotIsPlayedByTapsToTheEndScreenAndTheNextGameSwapsColours) {
    const int workerCalls = zt::SimpleWorker::lastCallId();
    ASSERT_NO_FATAL_FAILURE(tapIntoTrainingTable("damas", "medium", table));
    run(2000);
    // The bot's seat shows its player, not an empty chair.
    auto bot = table->getSeatAvatar("NORTH");
    ASSERT_TRUE(bot);
    EXPECT_TRUE(zt::test::seatShowsPlayer(*bot)) << bot->playerName;
    ASSERT_TRUE(table->engine);
    EXPECT_EQ(table->engine->searchDepth, 2);  // the chosen level is the level played
    // The first game's set-up was the controller's own: no complete-with-bots button came.
    const auto& botsButton = table->bots().botsButton;
    EXPECT_FALSE(botsButton && botsButton->visible());
    ASSERT_TRUE(runUntil([&] { return table->pieceAt(0) != nullptr; }, 5000));
    EXPECT_TRUE(table->myColorIsWhite);
    int steps = 0;
    unsigned seed = 7;
    for (int round = 0; round < 4000 && !table->engine->ended(); ++round) {
        if (!myTurnShown()) {
            run(100);
            continue;
        }
        const std::string before = table->engine->movesStringList;
        ASSERT_TRUE(playOneStepByTaps(seed = seed * 1103515245u + 12345u));
        ASSERT_TRUE(runUntil(
            [&] { return table->engine->movesStringList != before || table->engine->ended(); }, 3000))
            << "step " << steps << " not made";
        ++steps;
    }
    ASSERT_TRUE(table->engine->ended()) << steps << " steps";
    EXPECT_GT(steps, 5);
    // The end comes 2 s later with the shared end screen; its button leads to the next game's set-up.
    ASSERT_TRUE(runUntil([&] { return table->matchEnd().finalScreen != nullptr; }, 10000));
    ASSERT_TRUE(tapThroughEndScreen(*table));
    EXPECT_EQ(active(), static_cast<zt::Screen*>(table));
    auto dialog = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(
        table->guiLayer->getChildByName("BotDificultyDialog"));
    ASSERT_TRUE(dialog);
    for (const std::string& button : {std::string("easy"), std::string("playButton")}) {
        auto b = dialog->getChildByName(button);
        ASSERT_TRUE(b) << button;
        ASSERT_TRUE(host.tapObject(*b));
        run(100);
    }
    // The bot has white now and opens the game.
    ASSERT_TRUE(runUntil(
        [&] { return table->pieceAt(0) != nullptr && !table->engine->movesStringList.empty(); }, 30000));
    EXPECT_FALSE(table->myColorIsWhite);
    EXPECT_EQ(table->engine->searchDepth, 1);
    ASSERT_TRUE(runUntil([&] { return myTurnShown(); }, 30000));
    // The bot searched every turn on the app's background worker, and nothing went wrong.
    expectBotsOnWorkerAndNoError(workerCalls);
}

TEST_F(DamasRoadTest, AGameLeftMidwayGoesOnFromItsSaveWhereItWas) {
    ASSERT_NO_FATAL_FAILURE(tapIntoTrainingTable("damas", "medium", table));
    ASSERT_TRUE(runUntil([&] { return table->pieceAt(0) != nullptr; }, 5000));
    unsigned seed = 3;
    for (int steps = 0; steps < 3;) {
        ASSERT_TRUE(runUntil([&] { return myTurnShown(); }, 30000));
        const std::string before = table->engine->movesStringList;
        ASSERT_TRUE(playOneStepByTaps(seed = seed * 1103515245u + 12345u));
        ASSERT_TRUE(runUntil([&] { return table->engine->movesStringList != before; }, 3000));
        ++steps;
    }
    // The user leaves on his turn, when the bot's step has been shown.
    ASSERT_TRUE(runUntil([&] { return myTurnShown(); }, 30000));
    const auto mine = table->engine->game->getPiecesPositionRefresh(true, false);
    const auto bots = table->engine->game->getPiecesPositionRefresh(false, false);
    // A new table (the old one is gone: its address may be the new one's).
    table = leaveAndLoadTraining(*table, "DAMAS");
    ASSERT_TRUE(table);
    ASSERT_TRUE(table->engine);
    EXPECT_EQ(table->engine->searchDepth, 2);  // the game's own level came back with it
    EXPECT_EQ(table->engine->game->getPiecesPositionRefresh(true, false), mine);
    EXPECT_EQ(table->engine->game->getPiecesPositionRefresh(false, false), bots);
    ASSERT_TRUE(runUntil([&] { return myTurnShown(); }, 30000));
    // The board shows the restored pieces where the engine has them.
    for (int n : mine) EXPECT_TRUE(table->pieceAt(n) && table->isMyPiece(table->pieceAt(n))) << n;
    for (int n : bots) EXPECT_TRUE(table->pieceAt(n) && !table->isMyPiece(table->pieceAt(n))) << n;
    const std::string before = table->engine->movesStringList;
    ASSERT_TRUE(playOneStepByTaps(11));
    EXPECT_TRUE(runUntil([&] { return table->engine->movesStringList != before; }, 3000));
}

// A tap on a square that is no target of the selected piece drops the selection: the piece's mark
// and the targets lit for it go together, so no lit square is left that a tap would not play.
// A tap beside the lit targets plays there and is refused: the piece is let go, its targets stay lit
// until the user's next choice, and a tap on one of them asks nothing of the controller.
TEST_F(DamasRoadTest, ATapBesideTheTargetsDropsThePieceAndALeftLitTargetPlaysNothing) {
    ASSERT_NO_FATAL_FAILURE(tapIntoTrainingTable("damas", "easy", table));
    ASSERT_TRUE(runUntil([&] { return table->pieceAt(0) != nullptr && myTurnShown(); }, 30000));
    auto& game = *table->engine->game;
    const auto steps = game.getPossibleMovess(game.hadJump());
    ASSERT_FALSE(steps.empty());
    const int from = steps.front().coordBegin.boardNumber();
    tapSquare(from);
    run(500);
    ASSERT_FALSE(zt::test::damasLitTargets(*table).empty());
    // An empty square, not lit, far from the piece.
    int stray = -1;
    for (int n = 31; n >= 0 && stray < 0; --n)
        if (!table->pieceAt(n) && table->squares[static_cast<size_t>(31 - n)]->alpha() == 0) stray = n;
    ASSERT_GE(stray, 0);
    const std::set<int> lit = zt::test::damasLitTargets(*table);
    const std::string played = table->engine->movesStringList;
    tapSquare(stray);
    run(1000);
    auto selected = table->pieceAt(from)->getChildByName("selected");
    EXPECT_FALSE(selected && selected->visible());
    EXPECT_EQ(zt::test::damasLitTargets(*table), lit);
    EXPECT_EQ(table->engine->movesStringList, played);
    tapSquare(*lit.begin());
    run(1000);
    EXPECT_TRUE(table->pieceAt(from));
    EXPECT_EQ(table->engine->movesStringList, played);
    // The user plays on: the piece again, then its target.
    const std::string before = table->engine->movesStringList;
    ASSERT_TRUE(playOneStepByTaps(0));
    EXPECT_TRUE(runUntil([&] { return table->engine->movesStringList != before; }, 3000));
}

}  // namespace
