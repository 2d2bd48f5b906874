// A whole Scala 40 training match in the app, as a user plays it: the game choice, the game's tile, its
// training room, the bots' level, then every draw, opening and discard by taps at screen positions
// (the draw pile's top card, the open button, a card of the hand, the discard pile), each chosen from
// what the table shows, to the end-of-match screen.
#include <gtest/gtest.h>

#include "../../scala40/table/Scala40TapPlayer.h"
#include "../AppFixture.h"
#include "scala40/Scala40GameScreen.h"
#include "scala40/system/Scala40System.h"
#include "utils/ResourceBundle.h"

namespace {

using zt::Scala40GameScreen;

class Scala40RoadTest : public zt::test::AppTest {
  protected:
    bool playToTheEndScreen(Scala40GameScreen& table, zt::test::Scala40TapPlayer& user) {
        int idle = 0;
        for (int step = 0; step < 80000 && idle < 3000; ++step) {
            advance(100);
            if (table.matchEnd().finalScreen) return true;
            if (user.act(table, host)) {
                idle = 0;
                advance(300);
            } else {
                ++idle;
            }
        }
        return false;
    }
};

TEST_F(Scala40RoadTest, ATrainingMatchIsPlayedByTapsFromTheGameChoiceToTheEndScreen) {
    Scala40GameScreen* table = nullptr;
    // The edition's list of games online names Scala 40 here (offline every game is listed).
    const std::string games = "scala40," + zt::ResourceBundle::getConf("unlocked_games");
    zt::ResourceBundle::getConfig()->mergeOverrides(pf::Map({{"unlocked_games", games}}));
    ASSERT_NO_FATAL_FAILURE(tapIntoTrainingTable("scala40", "hard", table));
    auto engine = table->engine;
    ASSERT_TRUE(engine);
    EXPECT_EQ(engine->botLevel, 3);  // the chosen level is the level played
    zt::test::Scala40TapPlayer user;
    ASSERT_TRUE(playToTheEndScreen(*table, user))
        << "draws " << user.draws << " discards " << user.discards << " engine turn " << engine->currentPlayer
        << " shown " << table->currentPlayerPosition << " hand " << table->southHandList.size();
    EXPECT_TRUE(engine->matchEnded);
    EXPECT_GE(user.draws, 3);
    EXPECT_GE(user.discards, 3);
    // The table was cleared for the end screen.
    EXPECT_TRUE(table->southHandList.empty());
    EXPECT_TRUE(table->meldsLocal.empty());
}

}  // namespace
