/*
 * Takes tables to the end of a match and checks what stays behind: the stored counters, the calls
 * that reach the local system or the server, and whether the table is shown, closed or ready for
 * another deal. Most cases open a table, deal through its method table, invoke "endGame" and then
 * move the manual clock so that delayed steps run. Training results come from "iWon" and "iLost",
 * which are invoked separately from "endGame". Settings and results live in statics such as
 * Register, ScreenHooks and LobbySelection, so they have to be in place before the step that reads
 * them.
 */
#include "TableEndFixture.h"
#include "graphics/table/TableEnd.h"
#include "game/DIVUUser.h"
#include "graphics/screen/ScreenHooks.h"
#include "utils/Register.h"

using namespace zt;
using zt::test::RecordingSystem;
using zt::test::StandInFinalScreen;
using zt::test::TableEndTest;

namespace {

class EndTest : public TableEndTest {
  protected:
    /// A training table of an offline game with a recording system, its match under way.
    std::shared_ptr<zt::test::StandInTable> trainingMatch(std::shared_ptr<RecordingSystem>& system) {
        auto t = open("TRUCO", "TREINO");
        // Handed back through the reference so that the test can read the calls the table makes on
        // it.
        system = std::make_shared<RecordingSystem>();
        t->setLocalSystem(system);
        t->methodTable().invoke(*t, "beginDistribution", {});
        LobbySelection::selectedRoomType = "TREINO";
        LobbySelection::selectedGameType = "truco";
        return t;
    }
    void endMatch(GameScreen& t) { t.methodTable().invoke(t, "endGame", {pf::Value::null()}); }
    /// A signed-in user wins a training match whose prize is 40.
    std::shared_ptr<zt::test::StandInTable> signedInTrainingMatchWon() {
        // The hooks are copied, one is changed and the whole set is put back, so the others keep
        // what the fixture gave them.
        auto h = ScreenHooks::hooks();
        h.trainingPrize = [] { return 40; };
        ScreenHooks::set(h);
        DIVUUser::setInstance(std::make_shared<DIVUUser>("7", "ana"));
        std::shared_ptr<RecordingSystem> system;
        auto t = trainingMatch(system);
        // The win arrives without an "endGame", so the prize is paid and the result counted by
        // this call alone.
        t->methodTable().invoke(*t, "iWon", {});
        return t;
    }
};

TEST_F(EndTest, WithoutAnEndScreenTheMatchStillEndsAndTheTableGetsReadyForTheNext) {
    std::shared_ptr<RecordingSystem> system;
    auto t = trainingMatch(system);
    ASSERT_TRUE(t->hasGameBegan());
    endMatch(*t);
    auto& store = Register::getInstance();
    // The counters are written by "endGame" itself: the clock has not moved yet.
    EXPECT_EQ(store.getNumber("rating_playedGames"), 1);
    EXPECT_TRUE(store.getBoolean("playedFirstMatch"));
    // The key has to exist as well as read false, so a flag that was not written at all fails
    // here.
    EXPECT_TRUE(store.hasKey("firstTimePlayedAGame"));
    EXPECT_FALSE(store.getBoolean("firstTimePlayedAGame"));
    EXPECT_TRUE(t->visible());
    EXPECT_FALSE(t->canSave);
    // Nothing has happened 2.9 s after the end, and the end step has run at 3.1 s, which pins the
    // delay to about three seconds.
    advance(2900);
    EXPECT_TRUE(system->calls.empty());
    advance(200);
    EXPECT_EQ(system->calls, std::vector<std::string>{"onEndGame"});
    EXPECT_FALSE(t->hasGameBegan());
    EXPECT_TRUE(t->parentScreen());
    // A second match counts again.
    t->methodTable().invoke(*t, "beginDistribution", {});
    endMatch(*t);
    EXPECT_EQ(store.getNumber("rating_playedGames"), 2);
}

TEST_F(EndTest, OnlyAGameWithAnEndScreenEndsTheMatchByItselfWhenTheScreenIsMissing) {
    connect();
    // Sueca has an end screen (none could be made here); Poker has none and waits for its server.
    for (const char* game : {"SUECA", "POKER"}) {
        auto t = open(game, "GALERA");
        t->methodTable().invoke(*t, "beginDistribution", {});
        endMatch(*t);
        // The constant is in seconds and the clock in milliseconds; the extra 100 ms carries the
        // clock past the deadline.
        advance(TableEnd::END_WITHOUT_FINAL_SCREEN_S * 1000 + 100);
        const std::string endCall = t->getRemoteClassName() + ".onEndGame";
        if (std::string(game) == "SUECA") {
            EXPECT_TRUE(waitForCalls(endCall));
            EXPECT_FALSE(t->hasGameBegan());
        } else {
            // A missing call proves something only after the server has handled what was sent
            // before, so a round trip comes first.
            ASSERT_TRUE(server.roundTrip(ml));
            EXPECT_TRUE(server.callsOf(endCall).empty());
            EXPECT_TRUE(server.callsOf(t->getRemoteClassName() + ".setPlayAgain").empty());
            EXPECT_TRUE(t->hasGameBegan());
        }
        t->forceClose();
    }
}

TEST_F(EndTest, TheEndScreenHidesTheTableAndItsClosingRunsTheEndStep) {
    installFinalScreens();
    std::shared_ptr<RecordingSystem> system;
    auto t = trainingMatch(system);
    endMatch(*t);
    ASSERT_TRUE(lastFinalScreen);
    EXPECT_EQ(t->matchEnd().finalScreen, lastFinalScreen);
    EXPECT_TRUE(onStage(*lastFinalScreen));
    EXPECT_FALSE(t->visible());
    // Longer than the three seconds or so after which a table without an end screen finishes by
    // itself.
    advance(5000);
    EXPECT_TRUE(system->calls.empty());  // the end screen decides when the match is over
    lastFinalScreen->closeByUser();
    advance(20);
    EXPECT_EQ(system->calls, std::vector<std::string>{"onEndGame"});
    EXPECT_TRUE(t->visible());
    // The table drops its reference, while lastFinalScreen still holds the screen so that its
    // place on the stage can be checked.
    EXPECT_FALSE(t->matchEnd().finalScreen);
    EXPECT_FALSE(onStage(*lastFinalScreen));
}

TEST_F(EndTest, ALossIsADrawOnlyWhenTheEndScreensLabelledFrameSaysSo) {
    connect();
    installFinalScreens();
    struct Case {
        int frame;
        std::string result;
    };
    // Frame 1 has no label: the loss stays a loss.
    for (const Case& c : {Case{1, "DEFEAT"}, Case{2, "DRAW"}, Case{3, "DEFEAT"}}) {
        std::shared_ptr<RecordingSystem> system;
        auto t = trainingMatch(system);
        endMatch(*t);
        ASSERT_TRUE(lastFinalScreen);
        // The frame is set before "iLost", because the result is chosen from the label the end
        // screen shows at that moment.
        lastFinalScreen->gotoAndStop(c.frame);
        // The server's record grows over the three cases. In the second case one result is already
        // there, so the wait is for two and the newest is read with back().
        const size_t before =
            server.callsOf("MobileLoginHandler.sendTrainingMatchResultToStatsServer").size();
        t->methodTable().invoke(*t, "iLost", {});
        ASSERT_TRUE(waitForCalls("MobileLoginHandler.sendTrainingMatchResultToStatsServer", before + 1));
        const auto sent = server.callsOf("MobileLoginHandler.sendTrainingMatchResultToStatsServer").back();
        EXPECT_EQ(sent.args[1].toText(), c.result) << "frame " << c.frame;
        EXPECT_EQ(sent.args[3].toText(), "TREINO");
        EXPECT_EQ(sent.args[4].toText(), "TRUCO");
        EXPECT_FALSE(Register::getInstance().getBoolean("i_won_last_match"));
        t->forceClose();
    }
    EXPECT_TRUE(Register::getInstance().getBoolean("firstLoss"));
}

TEST_F(EndTest, AUserNotSignedInUsesUpTheFreeTrainingMatches) {
    std::shared_ptr<RecordingSystem> system;
    auto t = trainingMatch(system);
    for (int i = 1; i <= 6; ++i) {
        // Cleared before each match, so that a true value below was set by that match and not left
        // by an earlier one.
        t->matchEnd().needWatchVideoToPlayWithBot = false;
        endMatch(*t);
        // The count goes 4, 3, 2, 1, 0, -1 over the six matches. The flag rises at the fifth,
        // where the count reaches 0, and not at the sixth, where it is below 0.
        EXPECT_EQ(Register::getInstance().getNumber("notLoggedBotPlayCount"), 5 - i);
        EXPECT_EQ(t->matchEnd().needWatchVideoToPlayWithBot, i == 5) << "match " << i;
    }
}

TEST_F(EndTest, ATrainingPrizeWonWhileTheLinkIsDownGoesToTheServerOnceItIsBack) {
    // There is no connect() before this win, so the prize has no server to go to yet.
    auto t = signedInTrainingMatchWon();
    // Queued for the reconnection: no promise of its own, which would pay the prize a second time.
    EXPECT_EQ(PromisedCoins::offlineCoinsToGet, 0);
    EXPECT_FALSE(Register::getInstance().hasKey("offlineCoinsToGet"));
    EXPECT_TRUE(Register::getInstance().getBoolean("i_won_last_match"));
    EXPECT_EQ(Register::getInstance().getNumber("timePlayWithBot"), 1);
    EXPECT_EQ(Register::getInstance().getNumber("timeToShowOverlay"), 3);
    EXPECT_TRUE(Register::getInstance().getBoolean("bot_easy_truco"));
    connect();
    advance(1500);  // the queue goes out a second after the version check
    ASSERT_TRUE(waitForCalls("MobileLoginHandler.incrementUserCash"));
    EXPECT_EQ(server.callsOf("MobileLoginHandler.incrementUserCash")[0].args[0].toInt(), 40);
}

TEST_F(EndTest, ATrainingPrizeWonOnlineGoesToTheServerOnceInTenSeconds) {
    connect();
    auto t = signedInTrainingMatchWon();
    ASSERT_TRUE(waitForCalls("MobileLoginHandler.incrementUserCash"));
    const auto credit = server.callsOf("MobileLoginHandler.incrementUserCash")[0];
    EXPECT_EQ(credit.args[0].toInt(), 40);
    EXPECT_EQ(credit.args[1].toText(), "TRUCO");
    EXPECT_EQ(credit.args[2].toText(), "TREINO");
    // A second prize within 10 s is refused (not kept for later either).
    t->methodTable().invoke(*t, "iWon", {});
    // The round trip gives a second credit time to arrive, so the count of one is not merely
    // early.
    ASSERT_TRUE(server.roundTrip(ml));
    EXPECT_EQ(server.callsOf("MobileLoginHandler.incrementUserCash").size(), 1u);
    EXPECT_EQ(PromisedCoins::offlineCoinsToGet, 0);
    // Both wins are reported as results although the prize was paid once.
    ASSERT_TRUE(waitForCalls("MobileLoginHandler.sendTrainingMatchResultToStatsServer", 2));
    EXPECT_EQ(server.callsOf("MobileLoginHandler.sendTrainingMatchResultToStatsServer")[0].args[1].toText(),
              "VICTORY");
}

TEST_F(EndTest, AStakeTableClosesAfterItsMatchAndPlaysAgainFromTheStakeLevels) {
    int playNow = 0;
    auto h = ScreenHooks::hooks();
    h.rankeadaProPlayNow = [&](Screen&) { ++playNow; };
    ScreenHooks::set(h);
    auto levels = make("Levels", ScreenKind::RankeadaPro);
    root->addScreen(levels);
    LobbySelection::selectedRoomType = "RANKEADAPRO";
    // The plain ending goes first: playNow adds up over both rounds, so it must still be 0 after
    // the first and 1 after the second.
    for (bool again : {false, true}) {
        auto t = GameScreen::make<zt::test::StandInTable>("SUECA", "RANKEADAPRO", "p1", pf::Value::null());
        tables.push_back(t);
        levels->addScreen(t);
        // Set before the match ends, since onGameEnded uses the choice to decide on the advert and
        // on starting again from the levels screen.
        if (again) t->setPlayAgain();
        t->onGameEnded();
        EXPECT_TRUE(t->isClosed());
        EXPECT_EQ(t->canShowAd, !again);
        EXPECT_EQ(root->getActiveScreen(), levels.get());
        EXPECT_EQ(playNow, again ? 1 : 0);
    }
}

TEST_F(EndTest, StreakUpdatesShowOnce) {
    int shown = 0;
    auto h = ScreenHooks::hooks();
    h.showStreakScreen = [&](Screen&, const pf::Value&) {
        ++shown;
        return true;
    };
    ScreenHooks::set(h);
    auto t = open("SUECA", "GALERA");
    // No progress has arrived yet, so there is nothing to show and the hook is not called.
    EXPECT_FALSE(t->showStreak());
    t->methodTable().invoke(*t, "onStreakProgress", {pf::Value(pf::Map::make({{"days", 3}}))});
    EXPECT_TRUE(t->showStreak());
    // Showing the streak uses the update up; another needs a new "onStreakProgress".
    EXPECT_FALSE(t->showStreak());
    EXPECT_EQ(shown, 1);
}

TEST_F(EndTest, LeavingATutorialMarksItDone) {
    auto t = open("TRUCO", "TREINO");
    // The key joins "tutorial" and the game type, so each game's tutorial is marked separately.
    t->exitTutorial(nullptr);
    EXPECT_TRUE(Register::getInstance().getBoolean("tutorialTRUCO"));
}

}  // namespace
