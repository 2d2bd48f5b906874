// The rummy table's staff commands, typed into the chat at the training table: they act only on the
// user's own lines and only where the environment's staff check is open; the seed and the starting
// points reopen the table with a new game.
#include <gtest/gtest.h>

#include <algorithm>

#include "RummyStaffTest.h"
#include "cacheta/CachetaClips.h"
#include "cacheta/CachetaGameScreen.h"
#include "cacheta/CachetaStaffCommands.h"
#include "cacheta/system/CachetaSystem.h"
#include "connection/DIVUSharedController.h"
#include "graphics/shell/Entry.h"
#include "system/SysContainer2.h"

using namespace zt;

namespace {

class CachetaStaffTest : public zt::test::RummyStaffTest<CachetaGameScreen> {
  protected:
    CachetaStaffTest() {
        CachetaClips::registerAll();
        CachetaFacts::installWorker();
        ResourceBundle::offlineGames = "cacheta,pifpaf,chinchon,ginrummy";
    }
    ~CachetaStaffTest() override {
        CachetaGameScreen::FORCE_FACEUP() = false;
        CachetaSystem::CACHETA_INITIAL_POINTS() = 10;
    }
    void openTraining() { RummyStaffTest::openTraining("CACHETA"); }
    std::vector<std::string> southHand() const {
        auto hand = table->engine->handIds("SOUTH");
        std::sort(hand.begin(), hand.end());
        return hand;
    }
};

TEST_F(CachetaStaffTest, TheUsersOwnLinesTurnTheOtherHandsFaceUpAndDownAndLetABotPlay) {
    openTraining();
    ASSERT_TRUE(table->engine);
    say(CachetaStaffCommands::FACE_UP_WORD);
    EXPECT_TRUE(CachetaGameScreen::FORCE_FACEUP());
    EXPECT_EQ(table->otherHandsCardSpacing, 40);
    say(CachetaStaffCommands::FACE_DOWN_WORD);
    EXPECT_FALSE(CachetaGameScreen::FORCE_FACEUP());
    EXPECT_EQ(table->otherHandsCardSpacing, 25);
    // The system lines are the bundle's, in the user's language.
    ASSERT_EQ(chat->lines.size(), 2u);
    EXPECT_EQ(chat->lines[0], ResourceBundle::get("staffOtherHandsFaceUp"));
    EXPECT_EQ(chat->lines[1], ResourceBundle::get("staffOtherHandsFaceDown"));
    EXPECT_NE(chat->lines[0], "staffOtherHandsFaceUp");
    EXPECT_NE(chat->lines[1], "staffOtherHandsFaceDown");
    say(CachetaStaffCommands::AUTOPLAY_LINE);
    EXPECT_TRUE(table->engine->staffAutoPlay);
}

TEST_F(CachetaStaffTest, AnotherSeatsLineOrAClosedStaffCheckRunsNothing) {
    openTraining();
    table->userMessage("bia", CachetaStaffCommands::FACE_UP_WORD, "WEST");
    EXPECT_FALSE(CachetaGameScreen::FORCE_FACEUP());
    Entry::FORCE_ENV = "prod";
    say(CachetaStaffCommands::FACE_UP_WORD);
    say(CachetaStaffCommands::AUTOPLAY_LINE);
    EXPECT_FALSE(CachetaGameScreen::FORCE_FACEUP());
    EXPECT_FALSE(table->engine->staffAutoPlay);
    EXPECT_TRUE(chat->lines.empty());
}

// Online, each training table keeps the line in idle mode; the restart between them tells the server
// nothing else (no time-out of its own).
TEST_F(CachetaStaffTest, ASeedReopensTheTableWithANewGameThatDealsFromIt) {
    std::vector<std::vector<std::string>> deals;
    connect();
    openTraining();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        auto old = table;
        // The generator's 32 bits take a larger number modulo 2^32.
        say(round == 0 ? "seed 42" : "seed 4294967338");
        EXPECT_EQ(SysContainer2::rd().getSeed(), 42u);
        auto fresh = reopened(old, 30000);
        ASSERT_TRUE(fresh);
        EXPECT_FALSE(old->parentScreen());
        EXPECT_FALSE(old->engine);  // dropped, not saved
        table = fresh;
        chooseLevel();
        ASSERT_TRUE(table->engine);
        EXPECT_NE(table->engine, old->engine);
        deals.push_back(southHand());
    }
    EXPECT_EQ(deals[0].size(), 9u);
    EXPECT_EQ(deals[0], deals[1]);
    const int idle = DIVUSharedController::IDLE_NETWORK_TIMEOUT;
    EXPECT_EQ(heartBeatTimeouts(), (std::vector<int>{idle, idle, idle}));
}

TEST_F(CachetaStaffTest, StartingPointsReopenTheTableFiveSecondsLaterAndABadNumberIsIgnored) {
    openTraining();
    auto old = table;
    say("initialpoints many");
    advance(6000);
    EXPECT_TRUE(old->parentScreen());
    EXPECT_EQ(CachetaSystem::CACHETA_INITIAL_POINTS(), 10);
    say("initialpoints 3");
    EXPECT_EQ(CachetaSystem::CACHETA_INITIAL_POINTS(), 3);
    advance(4000);
    EXPECT_TRUE(old->parentScreen());
    auto fresh = reopened(old, 2000);
    ASSERT_TRUE(fresh);
    table = fresh;
    chooseLevel();
    ASSERT_TRUE(table->engine);
    EXPECT_EQ(table->engine->playersPoints["SOUTH"], 3);
}

}  // namespace
