// Whole rummy training games in the app, as a user plays them: the game choice, the game's tile, its
// training room, the bots' level, then every draw and discard by taps at screen positions (the stock's
// top card, a card of the hand, the discard pile), each chosen from what the table shows, to the
// end-of-game screen: Cacheta with four seats, Pife with two, and Chinchón and Gin Rummy from their own
// tiles (Chinchón with the Spanish deck).
#include <gtest/gtest.h>

#include "../../cacheta/table/CachetaLessonPlayer.h"
#include "../../cacheta/table/CachetaTapPlayer.h"
#include "RummyRoadTest.h"
#include "cacheta/CachetaGameScreen.h"
#include "cacheta/RummyPointsClip.h"
#include "cacheta/system/CachetaSystem.h"
#include "graphics/cards/CardStyle.h"

namespace {

using zt::CachetaGameScreen;

class CachetaRoadTest : public zt::test::RummyRoadTest {
  protected:
    static constexpr int MAX_STEPS = 60000;
};

TEST_F(CachetaRoadTest, ATrainingGameIsPlayedByTapsFromTheGameChoiceToTheEndScreen) {
    const int workerCalls = zt::SimpleWorker::lastCallId();
    CachetaGameScreen* table = nullptr;
    zt::test::markTutorialSeen("cacheta");
    ASSERT_NO_FATAL_FAILURE(tapIntoTrainingTable("cacheta", "hard", table));
    auto engine = table->engine;
    ASSERT_TRUE(engine);
    EXPECT_EQ(engine->botLevel, 3);  // the chosen level is the level played
    zt::test::CachetaTapPlayer user;
    ASSERT_TRUE(playToTheEndScreen(*table, user, MAX_STEPS))
        << "draws " << user.draws << " discards " << user.discards << " engine turn " << engine->currentPlayer
        << " shown " << table->currentPlayerPosition << " hand " << table->southHandList.size()
        << " engine hand " << engine->handIds("SOUTH").size();
    EXPECT_TRUE(engine->gameEnded);
    EXPECT_GE(user.draws, 3);
    EXPECT_GE(user.discards, 3);
    // Every seat's cards went back to the pool with the end of the game.
    EXPECT_TRUE(table->southHandList.empty());
    EXPECT_TRUE(table->cards.empty());
    // The bots searched on the app's background worker, and nothing went wrong.
    expectBotsOnWorkerAndNoError(workerCalls);
}

TEST_F(CachetaRoadTest, APifeTrainingGameIsPlayedByTapsFromItsTileToTheEndScreen) {
    const int workerCalls = zt::SimpleWorker::lastCallId();
    CachetaGameScreen* table = nullptr;
    zt::test::markTutorialSeen("pifpaf");
    ASSERT_NO_FATAL_FAILURE(tapIntoTrainingTable("pifpaf", "easy", table));
    auto engine = table->engine;
    ASSERT_TRUE(engine);
    EXPECT_EQ(table->getDirections().size(), 2u);
    zt::test::CachetaTapPlayer user;
    ASSERT_TRUE(playToTheEndScreen(*table, user, MAX_STEPS))
        << "draws " << user.draws << " discards " << user.discards;
    EXPECT_TRUE(engine->gameEnded);
    EXPECT_GE(user.discards, 3);
    // The bots searched on the app's background worker, and nothing went wrong.
    expectBotsOnWorkerAndNoError(workerCalls);
}

struct TwoSeatRummy {
    const char* tile;
    bool spanishFaces;
};

class TwoSeatRummyRoadTest : public CachetaRoadTest, public ::testing::WithParamInterface<TwoSeatRummy> {};

TEST_P(TwoSeatRummyRoadTest, AGameIsPlayedByTapsFromItsTileToTheEndScreenWithTheGamesDeck) {
    const auto game = GetParam();
    CachetaGameScreen* table = nullptr;
    zt::test::markTutorialSeen(game.tile);
    ASSERT_NO_FATAL_FAILURE(tapIntoTrainingTable(game.tile, "easy", table));
    auto engine = table->engine;
    ASSERT_TRUE(engine);
    EXPECT_EQ(table->getDirections().size(), 2u);
    ASSERT_TRUE(runUntil([&] { return table->isCardsSelectable; }, 15000));
    ASSERT_FALSE(table->southHandList.empty());
    for (const auto& card : table->southHandList)
        EXPECT_EQ(zt::CardStyle::isSpanish(card->cardTypeRegister()), game.spanishFaces) << card->value();
    zt::test::CachetaTapPlayer user;
    ASSERT_TRUE(playToTheEndScreen(*table, user, MAX_STEPS))
        << "draws " << user.draws << " discards " << user.discards << " knocks " << user.knocks;
    EXPECT_TRUE(engine->gameEnded);
    EXPECT_GE(user.discards, 3);
    // Under the end screen both seats' points count down to 0, ready for the next game.
    advance(1500);
    for (const char* seat : {"SOUTH", "NORTH"}) {
        auto clip = std::dynamic_pointer_cast<zt::RummyPointsClip>(table->getPointsClip(seat));
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->myPoints, 0) << seat;
        EXPECT_EQ(clip->shownValue, 0) << seat;
    }
}

INSTANTIATE_TEST_SUITE_P(FromTheirTiles, TwoSeatRummyRoadTest,
                         ::testing::Values(TwoSeatRummy{"chinchon", true}, TwoSeatRummy{"ginrummy", false}),
                         [](const auto& info) { return std::string(info.param.tile); });

struct UprightOpening {
    const char* tile;
    bool lesson;  // the game's first table, which opens on its lesson
};

/// An upright app opens each rummy table lying down: the stage turns and the felt lies wholly on it.
class UprightRummyRoadTest : public CachetaRoadTest, public ::testing::WithParamInterface<UprightOpening> {};

TEST_P(UprightRummyRoadTest, TheTableFromItsTileLiesWithItsFeltWhollyOnTheTurnedStage) {
    const auto opening = GetParam();
    const std::string tile = opening.tile;
    zt::Register::getInstance().setValue("preferredOrientation", "portrait");
    zt::Register::getInstance().setValue("preferredOrientationInGame", "portrait");
    host.resize(640, 1137);
    if (!opening.lesson) zt::test::markTutorialSeen(tile);
    zt::GameScreen* table = nullptr;
    ASSERT_NO_FATAL_FAILURE(tapIntoTrainingTable(tile, opening.lesson ? "" : "easy", table));
    run(2000);
    const auto& stage = host.stage();
    EXPECT_EQ(stage.stageWidth(), 1137);
    EXPECT_EQ(stage.stageHeight(), 640);
    EXPECT_TRUE(zt::Screen::isLandscape());
    ASSERT_TRUE(table->table);
    const auto felt = table->table->getBounds(&stage);
    EXPECT_GE(felt.x, 0);
    EXPECT_GE(felt.y, 0);
    EXPECT_LE(felt.x + felt.width, stage.stageWidth());
    EXPECT_LE(felt.y + felt.height, stage.stageHeight());
    // It fills the turned stage rather than a part of it.
    EXPECT_GT(felt.width, stage.stageWidth() * 0.9);
    EXPECT_GT(felt.height, stage.stageHeight() * 0.9);
}

INSTANTIATE_TEST_SUITE_P(FromTheirTiles, UprightRummyRoadTest,
                         ::testing::Values(UprightOpening{"cacheta", false}, UprightOpening{"pifpaf", false},
                                           UprightOpening{"chinchon", false}, UprightOpening{"ginrummy", false},
                                           UprightOpening{"ginrummy", true}),
                         [](const auto& info) {
                             return std::string(info.param.tile) + (info.param.lesson ? "Lesson" : "");
                         });

TEST_F(CachetaRoadTest, TheFirstPifeGameIsTheLessonWalkedByTapsAndDragsToANormalTable) {
    CachetaGameScreen* table = nullptr;
    // The lesson's game is dealt at once: no level to choose.
    ASSERT_NO_FATAL_FAILURE(tapIntoTrainingTable("pifpaf", "", table));
    ASSERT_TRUE(runUntil([&] { return table->tutorial().visible(); }, 5000));
    EXPECT_EQ(table->tutorial().currentStep(), "1");
    zt::test::CachetaLessonPlayer user;
    bool closed = false;
    for (int step = 0; step < 4000 && !closed; ++step) {
        advance(100);
        closed = !table->tutorial().exists() && !table->enableTutorial;
        if (!closed && user.act(*table, host, ml)) advance(300);
    }
    ASSERT_TRUE(closed) << "stopped at " << table->tutorial().currentStep();
    EXPECT_EQ(user.steps.front(), "1");
    EXPECT_EQ(user.steps.back(), "15");
    EXPECT_GE(user.reorders, 1);
    EXPECT_TRUE(zt::Register::getInstance().getBoolean("tutorialPIFPAF"));
    // A normal table: the game is played on by taps to its end screen.
    zt::test::CachetaTapPlayer plain;
    EXPECT_TRUE(playToTheEndScreen(*table, plain, MAX_STEPS));
}

TEST_F(CachetaRoadTest, SkippingALessonWhosePrizeWasPaidOpensAFreshGameWithoutIt) {
    zt::Register::getInstance().setValue("tutorialPIFPAFcoins", pf::Value(true));
    CachetaGameScreen* table = nullptr;
    ASSERT_NO_FATAL_FAILURE(tapIntoTrainingTable("pifpaf", "", table));
    ASSERT_TRUE(runUntil([&] { return table->tutorial().visible(); }, 5000));
    auto exit = table->tutorial().overlay().child("exit");
    ASSERT_TRUE(exit);
    const auto lessonEngine = table->engine;  // held, so that no fresh table can take its place
    ASSERT_TRUE(host.tapObject(*exit));
    EXPECT_TRUE(zt::Register::getInstance().getBoolean("tutorialPIFPAF"));
    // The lesson's table closes and a fresh training game of Pife opens, now an ordinary one.
    ASSERT_TRUE(runUntil(
        [&] {
            auto* fresh = dynamic_cast<CachetaGameScreen*>(active());
            return fresh && fresh->engine && fresh->engine != lessonEngine;
        },
        10000));
    auto* fresh = dynamic_cast<CachetaGameScreen*>(active());
    EXPECT_EQ(fresh->getGameType(), "PIFPAF");
    run(3000);
    EXPECT_FALSE(fresh->enableTutorial);
    EXPECT_FALSE(fresh->tutorial().exists());
    EXPECT_FALSE(fresh->engine && fresh->engine->tutorial);
}

}  // namespace
