// A whole Scala 40 training match in the app, as a user plays it: the game choice, the game's tile, its
// training room, the bots' level, then every draw, opening and discard by taps at screen positions
// (the draw pile's top card, the open button, a card of the hand, the discard pile), each chosen from
// what the table shows, to the end-of-match screen.
#include <gtest/gtest.h>

#include "../../scala40/table/Scala40ShownHands.h"
#include "../../scala40/table/Scala40TapPlayer.h"
#include "../matchend/FindChild.h"
#include "RummyRoadTest.h"
#include "avatar/Avatar.h"
#include "graphics/matchend/GameFinalScreen.h"
#include "graphics/shell/Entry.h"
#include "platform/display/TextField.h"
#include "scala40/Scala40GameScreen.h"
#include "scala40/system/Scala40System.h"
#include "support/TrainingSetup.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

namespace {

using zt::Scala40GameScreen;

class Scala40RoadTest : public zt::test::RummyRoadTest {
  protected:
    static constexpr int MAX_STEPS = 80000;
    /// The edition's list of games online names Scala 40 here (offline every game is listed).
    static void listScala40() {
        const std::string games = "scala40," + zt::ResourceBundle::getConf("unlocked_games");
        zt::ResourceBundle::getConfig()->mergeOverrides(pf::Map({{"unlocked_games", games}}));
    }
};

TEST_F(Scala40RoadTest, ATrainingMatchIsPlayedByTapsFromTheGameChoiceToTheEndScreen) {
    const int workerCalls = zt::SimpleWorker::lastCallId();
    Scala40GameScreen* table = nullptr;
    listScala40();
    zt::test::markTutorialSeen("scala40");
    ASSERT_NO_FATAL_FAILURE(tapIntoTrainingTable("scala40", "hard", table));
    auto engine = table->engine;
    ASSERT_TRUE(engine);
    EXPECT_EQ(engine->botLevel, 3);  // the chosen level is the level played
    zt::test::Scala40TapPlayer user;
    ASSERT_TRUE(playToTheEndScreen(*table, user, MAX_STEPS))
        << "draws " << user.draws << " discards " << user.discards << " engine turn " << engine->currentPlayer
        << " shown " << table->currentPlayerPosition << " hand " << table->southHandList.size();
    EXPECT_TRUE(engine->matchEnded);
    EXPECT_GE(user.draws, 3);
    EXPECT_GE(user.discards, 3);
    // The table was cleared for the end screen.
    EXPECT_TRUE(table->southHandList.empty());
    EXPECT_TRUE(table->meldsLocal.empty());
    // The end screen of players on their own: every seat on its panel, each with its own face and the
    // points the engine counted (the user, north, west, east).
    auto end = std::dynamic_pointer_cast<zt::GameFinalScreen>(table->matchEnd().finalScreen);
    ASSERT_TRUE(end);
    auto players =
        std::dynamic_pointer_cast<pf::DisplayObjectContainer>(zt::test::findChild(*end, "players"));
    ASSERT_TRUE(players);
    const char* seats[] = {"SOUTH", "NORTH", "WEST", "EAST"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(seats[i]);
        auto panel = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(
            players->getChildByName("player_" + std::to_string(i)));
        ASSERT_TRUE(panel && panel->visible());
        auto text = [&](const char* name) {
            auto t = std::dynamic_pointer_cast<pf::TextField>(panel->getChildByName(name));
            return t ? t->text() : std::string("<none>");
        };
        EXPECT_EQ(text("points"), std::to_string(engine->playersPoints[seats[i]]) + " pts");
        const std::string nick = table->seats().finalScreenNames->get(seats[i]).toText();
        EXPECT_FALSE(nick.empty());
        EXPECT_EQ(text("nick"), nick);
        auto face = std::dynamic_pointer_cast<zt::Avatar>(zt::test::findChild(*panel, "avatar"));
        ASSERT_TRUE(face);
        EXPECT_EQ(face->position, seats[i]);
    }
    // The bots searched on the app's background worker, and nothing went wrong.
    expectBotsOnWorkerAndNoError(workerCalls);
}

TEST_F(Scala40RoadTest, TheFirstTrainingMatchIsTheGuidedOneAndSkippingItLeavesANormalTable) {
    Scala40GameScreen* table = nullptr;
    listScala40();
    // No level to choose: the guided deal starts by itself.
    ASSERT_NO_FATAL_FAILURE(tapIntoTrainingTable("scala40", "", table));
    ASSERT_TRUE(runUntil([&] { return table->tutorial().visible(); }, 10000));
    EXPECT_EQ(table->engine->botLevel, 1);
    EXPECT_EQ(table->tutorial().step(), 1);
    auto next = table->tutorial().overlay().child("realButton");
    ASSERT_TRUE(next && host.tapObject(*next));
    run(300);
    EXPECT_EQ(table->tutorial().step(), 2);
    auto exit = table->tutorial().overlay().child("exit");
    ASSERT_TRUE(exit && host.tapObject(*exit));
    run(300);
    EXPECT_FALSE(table->tutorial().overlay().onTable());
    EXPECT_TRUE(zt::Register::getInstance().getValue("tutorialSCALA40").toBoolean());
    // The deal plays on by taps with no overlay.
    zt::test::Scala40TapPlayer user;
    ASSERT_TRUE(runUntil([&] { return user.act(*table, host) && user.draws > 0; }, 20000));
    run(2000);
    EXPECT_EQ(table->southHandList.size(), 14u);
    EXPECT_FALSE(table->tutorial().overlay().onTable());
}

/// The other seats' hands shown face up in the app, lying and upright.
class Scala40ShownHandsRoadTest : public Scala40RoadTest, public ::testing::WithParamInterface<bool> {
  protected:
    bool upright() const { return GetParam(); }
};

TEST_P(Scala40ShownHandsRoadTest, TheHandsShownFaceUpNameEveryCardAndCoverNoPartOfTheTable) {
    const int workerCalls = zt::SimpleWorker::lastCallId();
    listScala40();
    zt::test::markTutorialSeen("scala40");
    if (upright()) {
        // The edition's list keeps Scala 40 lying; the user's setting turns it upright.
        zt::ResourceBundle::getConfig()->mergeOverrides(
            pf::Map({{"portrait_games", "scala40," + zt::ResourceBundle::getConf("portrait_games")}}));
        zt::Register::getInstance().setValue("preferredOrientation", "portrait");
        zt::Register::getInstance().setValue("preferredOrientationInGame", "portrait");
        host.resize(640, 1137);
    }
    Scala40GameScreen* table = nullptr;
    // The table's emoji button is the asset movie's, as a user who sits down after the first seconds
    // finds it; the hands shown keep clear of it.
    awaitAssetMovies = true;
    ASSERT_NO_FATAL_FAILURE(tapIntoTrainingTable("scala40", "easy", table));
    ASSERT_EQ(zt::Screen::isLandscape(), !upright());
    ASSERT_TRUE(table->chat().emojiIcon && table->chat().emojiIcon->width() > 0);
    // At the user's first turn the others hold thirteen each; the staff key outside production shows them.
    ASSERT_TRUE(runUntil([&] { return zt::test::Scala40TapPlayer::ready(*table); }, 30000));
    for (const char* seat : {"WEST", "NORTH", "EAST"})
        ASSERT_EQ(table->getHandList(seat).size(), 13u) << seat;
    zt::Entry::FORCE_ENV = "dev";
    host.pressKey(113);
    zt::Entry::FORCE_ENV.reset();
    run(1000);
    EXPECT_EQ(zt::test::Scala40ShownHands::faults(*table, host), "");
    // The deal played on by taps to its end, where the hands are shown again with the board beside them.
    zt::test::Scala40TapPlayer user;
    auto knock = table->getObj("batidaAnim");
    ASSERT_TRUE(knock);
    for (int step = 0; step < MAX_STEPS && !knock->visible(); ++step) {
        advance(100);
        if (user.act(*table, host)) advance(300);
    }
    ASSERT_TRUE(knock->visible()) << "the first deal never ended";
    EXPECT_EQ(zt::test::Scala40ShownHands::faults(*table, host), "");
    expectBotsOnWorkerAndNoError(workerCalls);
}

INSTANTIATE_TEST_SUITE_P(Orientations, Scala40ShownHandsRoadTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) {
                             return i.param ? "Upright" : "Lying";
                         });

}  // namespace
