// The rummy table in the training room, as the user plays it by taps against the engine's bots: the
// deal laid out and the hand taking taps from the deal on, draws and discards by taps, to the end of
// the game and its end screen, in each of the four games.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>

#include "CachetaTapPlayer.h"
#include "CachetaTrainingTable.h"
#include "cacheta/CachetaClips.h"
#include "cacheta/CachetaGameScreen.h"
#include "cacheta/system/CachetaSystem.h"
#include "connection/DIVUSharedController.h"
#include "game/GameFactory.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/util/LobbySelection.h"
#include "graphics/util/StageMetrics.h"
#include "support/TrainingSetup.h"
#include "utils/Register.h"

using namespace zt;

namespace {

class CachetaTrainingTest : public zt::test::CachetaTrainingTable {
  protected:
    CachetaTrainingTest() {
        for (const char* game : {"cacheta", "pifpaf", "chinchon", "ginrummy"})
            zt::test::markTutorialSeen(game);
    }
    std::shared_ptr<CachetaGameScreen> openTraining(const std::string& game, const std::string& level) {
        zt::test::showTrainingSetup(game);
        table = GameScreen::make<CachetaGameScreen>(game, "TREINO", "p1", pf::Value::null(), true);
        root->addScreen(table);
        pf::DisplayObjectPtr dialog;
        for (int i = 0; i < 50 && !(dialog = table->guiLayer->getChildByName("BotDificultyDialog")); ++i)
            advance(100);
        if (dialog) zt::test::playTrainingLevel(dialog, level);
        return table;
    }
    /// The user plays by taps until the given number of discards, then the table saves its engine.
    void playUntilDiscards(CachetaGameScreen& t, zt::test::CachetaTapPlayer& user, int discards) {
        for (int step = 0; step < 5000 && user.discards < discards; ++step) {
            advance(100);
            if (user.act(t, host)) advance(300);
        }
        ASSERT_EQ(user.discards, discards);
        advance(2500);  // the table saves its engine after the calls it sends
    }
    /// The user plays on by taps to the end screen, discarding at least once.
    void playToTheEnd(CachetaGameScreen& t) {
        zt::test::CachetaTapPlayer user;
        for (int step = 0; step < 60000 && !finalInfo; ++step) {
            advance(100);
            if (user.act(t, host)) advance(300);
        }
        EXPECT_TRUE(finalInfo);
        EXPECT_GE(user.discards, 1);
    }
    /// A seat's cards as the table shows them and as the engine holds them, each sorted.
    static std::vector<std::string> shownHand(CachetaGameScreen& t, const std::string& seat) {
        std::vector<std::string> ids;
        for (const auto& c : t.getHandList(seat)) ids.push_back(c->value());
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    static std::vector<std::string> engineHand(const CachetaSystem& engine, const std::string& seat) {
        auto ids = engine.handIds(seat);
        std::sort(ids.begin(), ids.end());
        return ids;
    }
};

TEST_F(CachetaTrainingTest, TheDealIsLaidOutAndTheHandTakesTapsFromTheDeal) {
    const int64_t opened = ml.clock->wallMs();
    auto t = openTraining("CACHETA", "easy");
    ASSERT_TRUE(t->engine);
    EXPECT_EQ(t->engine->botLevel, 1);
    for (int i = 0; i < 100 && !t->isCardsSelectable; ++i) advance(100);
    ASSERT_TRUE(t->isCardsSelectable);
    // The deal's time on the loop's wall clock, in milliseconds since 1970, as the save keeps it.
    EXPECT_GE(t->engine->matchStartTime, static_cast<double>(opened));
    EXPECT_LE(t->engine->matchStartTime, static_cast<double>(ml.clock->wallMs()));
    advance(1000);  // the sorted hand settles
    EXPECT_EQ(t->southHandList.size(), 9u);
    EXPECT_EQ(t->westHandList.size(), 9u);
    EXPECT_EQ(t->northHandList.size(), 9u);
    EXPECT_EQ(t->eastHandList.size(), 9u);
    ASSERT_TRUE(t->viraCard);
    EXPECT_EQ(t->jokers, CachetaGameScreen::jokersOfVira(t->viraCard->value(), true));
    // The user's hand lies face up in sorted order; the others' face down.
    for (size_t i = 0; i + 1 < t->southHandList.size(); ++i)
        EXPECT_FALSE(t->orderCard(t->southHandList[i + 1], t->southHandList[i]));
    for (const auto& c : t->southHandList) EXPECT_FALSE(c->fliped());
    for (const auto& c : t->northHandList) EXPECT_TRUE(c->fliped());
    // A tap selects a card and a second tap lowers it again.
    auto card = t->southHandList.front();
    ASSERT_TRUE(zt::test::CachetaTapPlayer::tapHandCard(*t, host, card));
    EXPECT_TRUE(card->selected());
    ASSERT_TRUE(zt::test::CachetaTapPlayer::tapHandCard(*t, host, card));
    EXPECT_FALSE(card->selected());
}

TEST_F(CachetaTrainingTest, EachGameSeatsTheBotsTheTableDraws) {
    auto t = openTraining("CACHETA", "easy");
    ASSERT_TRUE(t->engine);
    std::vector<std::map<std::string, int>> draws;
    for (int game = 0; game < 4; ++game) {
        if (game > 0) t->engine->onFillWithBots(1);
        const auto bots = t->engine->botsToUse;
        ASSERT_EQ(bots.size(), 3u);
        EXPECT_NE(bots.at("WEST"), bots.at("NORTH"));
        EXPECT_NE(bots.at("NORTH"), bots.at("EAST"));
        EXPECT_NE(bots.at("WEST"), bots.at("EAST"));
        for (const char* seat : {"WEST", "NORTH", "EAST"})
            EXPECT_EQ(t->engine->nickPerPosition[seat], t->engine->facts().nick(bots.at(seat))) << seat;
        draws.push_back(bots);
    }
    // Not the same three bots every game.
    const std::map<std::string, int> fixed = {{"WEST", 0}, {"NORTH", 1}, {"EAST", 2}};
    EXPECT_TRUE(std::any_of(draws.begin(), draws.end(), [&](const auto& d) { return d != fixed; }));
}

TEST_F(CachetaTrainingTest, TheTurnPassesTwoDisplayFramesAfterTheUsersDiscardWhateverTheFrameRate) {
    auto t = openTraining("CACHETA", "easy");
    zt::test::CachetaTapPlayer user;
    const size_t dealt = static_cast<size_t>(t->getDefaultHandSize());
    for (int step = 0; step < 5000 && !(user.draws >= 1 && t->southHandList.size() == dealt + 1 &&
                                         t->getAnimTimeline()->empty() && !t->buying);
         ++step) {
        advance(100);
        if (!(user.draws >= 1) && user.act(*t, host)) advance(300);
    }
    ASSERT_EQ(t->southHandList.size(), dealt + 1);
    // The app in the background draws a frame a second.
    const double fps = ml.loop.frameRate();
    ml.loop.setFrameRate(1);
    ASSERT_TRUE(user.act(*t, host));
    ASSERT_EQ(user.discards, 1);
    advance(300);
    EXPECT_EQ(t->engine->handIds("SOUTH").size(), dealt) << "the discard is taken";
    EXPECT_EQ(t->engine->currentPlayer, "SOUTH") << "the turn waits for its frames";
    advance(2500);
    EXPECT_EQ(t->engine->currentPlayer, "WEST");
    ml.loop.setFrameRate(fps);
}

TEST_F(CachetaTrainingTest, JokersFollowTheTurnedCardInTheRefereesWeights) {
    using Ids = CachetaGameScreen::Ids;
    EXPECT_EQ(CachetaGameScreen::jokersOfVira("p13a12", true), (Ids{"e01a13", "e01b13", "p01a13", "p01b13"}));
    EXPECT_EQ(CachetaGameScreen::jokersOfVira("p13a13", false),
              (Ids{"e01a01", "e01b01", "p01a01", "p01b01"}));
    EXPECT_EQ(CachetaGameScreen::jokersOfVira("c10a09", true), (Ids{"o11a10", "o11b10", "c11a10", "c11b10"}));
    EXPECT_EQ(CachetaGameScreen::jokersOfVira("o07b06", true), (Ids{"o08a07", "o08b07", "c08a07", "c08b07"}));
}

class CachetaWholeGameTest : public CachetaTrainingTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(CachetaWholeGameTest, AGameIsPlayedByTapsToTheEndScreen) {
    auto t = openTraining(GetParam(), "easy");
    ASSERT_TRUE(t->engine);
    auto engine = t->engine;
    zt::test::CachetaTapPlayer user;
    int idle = 0;
    for (int step = 0; step < 60000 && !finalInfo; ++step) {
        advance(100);
        if (user.act(*t, host)) {
            idle = 0;
            advance(300);
        } else if (++idle > 1500) {
            break;
        }
    }
    ASSERT_TRUE(finalInfo) << "draws " << user.draws << " discards " << user.discards << " knocks "
                           << user.knocks << " engine turn " << engine->currentPlayer << " shown "
                           << t->currentPlayerPosition << " buying " << t->buying << " hand "
                           << t->southHandList.size() << " engine hand " << engine->handIds("SOUTH").size()
                           << " selectable " << t->isCardsSelectable << " steps " << engine->pendingSteps()
                           << " ended " << engine->matchEnded << " level " << engine->botLevel << " dispute "
                           << engine->waitingAllPlayersDisputeTrash;
    EXPECT_GE(user.draws, 3);
    EXPECT_GE(user.discards, 3);
    EXPECT_TRUE(engine->gameEnded);
}

TEST_F(CachetaTrainingTest, AGameLeftMidHandResumesWhereItWasAndPlaysOn) {
    auto t = openTraining("CACHETA", "medium");
    zt::test::CachetaTapPlayer user;
    ASSERT_NO_FATAL_FAILURE(playUntilDiscards(*t, user, 2));
    const auto saved = t->engine;
    std::map<std::string, std::vector<std::string>> hands;
    for (const char* seat : {"SOUTH", "WEST", "NORTH", "EAST"}) hands[seat] = engineHand(*saved, seat);
    const size_t pile = static_cast<size_t>(saved->discard->getLenght());
    t->close(false);
    advance(100);
    finalInfo.reset();
    table = GameScreen::make<CachetaGameScreen>("CACHETA", "TREINO", "p1", pf::Value::null(), true, true);
    root->addScreen(table);
    ASSERT_TRUE(table->engine);
    EXPECT_NE(table->engine, saved);
    EXPECT_EQ(table->engine->botLevel, 2);
    for (int i = 0; i < 100 && !table->isCardsSelectable; ++i) advance(100);
    advance(2000);
    // Every seat holds what it held, on the table as in the engine, and the pile is as it was.
    for (const char* seat : {"SOUTH", "WEST", "NORTH", "EAST"}) {
        EXPECT_EQ(engineHand(*table->engine, seat), hands[seat]) << seat;
        EXPECT_EQ(shownHand(*table, seat), engineHand(*table->engine, seat)) << seat;
    }
    EXPECT_EQ(table->discardList.size(), pile);
    playToTheEnd(*table);
}

// Online, the line stays in idle mode across the turn: the server hears of no other time-out.
TEST_F(CachetaTrainingTest, TurningTheScreenMidHandHandsTheGameToAPortraitTableAndTheUserPlaysOn) {
    connect();
    auto t = openTraining("CACHETA", "medium");
    zt::test::CachetaTapPlayer user;
    ASSERT_NO_FATAL_FAILURE(playUntilDiscards(*t, user, 2));
    const auto running = t->engine;
    // The phone is held upright, then the table's turn is asked for.
    host.resize(640, 1137);
    StageMetrics::stageWidth = 640;
    StageMetrics::stageHeight = 1137;
    t->changeGameOrientation();
    EXPECT_FALSE(Screen::isLandscape());
    EXPECT_FALSE(t->parentScreen());
    auto turned = std::dynamic_pointer_cast<CachetaGameScreen>(GameFactory::currentGame);
    ASSERT_TRUE(turned);
    ASSERT_NE(turned, t);
    table = turned;
    EXPECT_EQ(turned->engine, running);  // the same game goes on, not a new or a saved one
    EXPECT_EQ(Register::getInstance().getString("preferredOrientationInGame"), "portrait");
    const int idle = DIVUSharedController::IDLE_NETWORK_TIMEOUT;
    EXPECT_EQ(heartBeatTimeouts(), (std::vector<int>{idle, idle}));
    for (int i = 0; i < 100 && !turned->isCardsSelectable; ++i) advance(100);
    advance(2000);
    for (const char* seat : {"SOUTH", "WEST", "NORTH", "EAST"})
        EXPECT_EQ(shownHand(*turned, seat), engineHand(*running, seat)) << seat;
    playToTheEnd(*turned);
}

TEST_F(CachetaTrainingTest, BeforeTheGameBeginsTheTurnIsOnlyStoredForLater) {
    zt::test::showTrainingSetup("CACHETA");
    table = GameScreen::make<CachetaGameScreen>("CACHETA", "TREINO", "p1", pf::Value::null(), true);
    root->addScreen(table);
    advance(500);  // the level dialog is up: no game yet
    ASSERT_FALSE(table->hasGameBegan());
    table->changeGameOrientation();
    EXPECT_TRUE(Screen::isLandscape());
    EXPECT_TRUE(table->parentScreen());
    EXPECT_EQ(GameFactory::currentGame, nullptr);
    EXPECT_EQ(Register::getInstance().getString("preferredOrientationInGame"), "portrait");
}

// The length picked in the set-up is the one the game plays to: Gin Rummy and Chinchon both offer
// 50 and 100, each game preselecting its own default.
TEST_F(CachetaTrainingTest, TheSetUpsMatchLengthIsTheGamesTarget) {
    for (const auto& [game, button, target] :
         {std::tuple{"GINRUMMY", "duration2", 100}, std::tuple{"CHINCHON", "duration1", 50}}) {
        SCOPED_TRACE(game);
        // The game as the lobby picks it; the set-up shows its lengths.
        LobbySelection::selectedGameType = game;
        zt::test::showTrainingSetup(game);
        table = GameScreen::make<CachetaGameScreen>(game, "TREINO", "p1", pf::Value::null(), true);
        root->addScreen(table);
        std::shared_ptr<pf::DisplayObjectContainer> dialog;
        for (int i = 0; i < 50 && !dialog; ++i) {
            dialog = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(
                table->guiLayer->getChildByName("BotDificultyDialog"));
            if (!dialog) advance(100);
        }
        ASSERT_TRUE(dialog);
        ASSERT_TRUE(dialog->getChildByName(button));
        ASSERT_TRUE(host.tapObject(*dialog->getChildByName(button)));
        ASSERT_TRUE(host.tapObject(*dialog->getChildByName("playButton")));
        advance(1000);
        ASSERT_TRUE(table->engine);
        EXPECT_EQ(table->engine->maxPoints, target);
        EXPECT_EQ(table->maxDuration, target);
        table->close(false);
        advance(500);
    }
    LobbySelection::selectedGameType.reset();
}

INSTANTIATE_TEST_SUITE_P(EveryGame, CachetaWholeGameTest,
                         ::testing::Values("CACHETA", "PIFPAF", "CHINCHON", "GINRUMMY"));

}  // namespace
