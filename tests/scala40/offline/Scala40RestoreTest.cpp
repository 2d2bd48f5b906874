#include <algorithm>

#include "Scala40Fixture.h"
#include "Scala40SelfPlay.h"
#include "platform/value/Convert.h"

namespace zt::test {

namespace {

using Ids = std::vector<std::string>;

}  // namespace

/// Saves and restores go through the fixture's `restore`, as the app saves and gives back the engine.
class Scala40RestoreTest : public Scala40EngineTest {};

TEST_F(Scala40RestoreTest, ARefreshRebuildsTheTableInItsOrder) {
    start();
    userTurnDrawn();
    setHand("SOUTH", {"c05a00", "e05a00", "x00a00", "p05a00", "c09a00", "c10a00", "c11a00", "o02a00"});
    engine->playersAchieved40points["SOUTH"] = true;
    ASSERT_TRUE(
        engine->doPlayMeldsToTable(engine->hand("SOUTH"), {{"c05a00", "e05a00", "x00a00", "p05a00"}}));
    settle();
    engine->jokerSuitByMeldId[0] = "e";  // a suit a complete set cannot hold is put right
    const auto south = handOf("SOUTH");
    restore();
    EXPECT_EQ(
        table->names(),
        (std::vector<std::string>{
            "enterPlayer", "enterPlayer", "enterPlayer", "enterPlayer", "allPlayersLoaded", "setGameBegan",
            "beginDistributionScala40", "updateScore", "distributeCardsScala40", "moveMeldToBoard",
            "setSuitReplace", "updateScore", "setCurrentPlayer", "finishLoading", "endRefresh"}));
    EXPECT_EQ(table->last("setSuitReplace").text(), "setSuitReplace(x00a00,o)");
    EXPECT_EQ(table->last("moveMeldToBoard").args.at(2).toInt(), -1);
    EXPECT_EQ(table->last("beginDistributionScala40").args.at(2).toBoolean(), true);
    EXPECT_EQ(handOf("SOUTH"), south);
    EXPECT_EQ(allCards().size(), 108u);
    EXPECT_EQ(engine->currentPlayer, "SOUTH");
    EXPECT_FALSE(engine->buying);
    EXPECT_TRUE(call("onPlayMobile", {"DISCARDPILE_CLIKED", pf::toValue(Ids{"o02a00"}), -1}).toBoolean());
}

TEST_F(Scala40RestoreTest, AMeldWaitingForItsJokerSuitComesBackToTheHandAndIsAskedAgain) {
    start();
    userTurnDrawn();
    setHand("SOUTH", {"c09a00", "c10a00", "c11a00", "c12a00", "c05a00", "e05a00", "x00a00", "p12b00"});
    ASSERT_TRUE(call("onPlayMobile", {"PLAY_MELDS",
                                      pf::toValue(std::vector<Ids>{{"c09a00", "c10a00", "c11a00", "c12a00"},
                                                                   {"c05a00", "e05a00", "x00a00"}}),
                                      -1})
                    .toBoolean());
    settle();
    restore();
    const auto shown =
        pf::fromValue<Ids>(table->last("distributeCardsScala40").args.at(2).map()->get("SOUTH"));
    EXPECT_EQ(shown, (Ids{"p12b00", "c05a00", "e05a00", "x00a00"}));
    timers->advance(2999);
    EXPECT_EQ(table->count("showChooseSuitDialog"), 0u);
    timers->advance(1);
    EXPECT_EQ(table->last("showChooseSuitDialog").text(),
              "showChooseSuitDialog([o,p],[c05a00,e05a00,x00a00])");
    EXPECT_TRUE(
        call("onPlayMobile", {"CHOOSE_SUIT", pf::Value::list({pf::Value("p"), pf::Value::list({})}), -1})
            .toBoolean());
    EXPECT_EQ(engine->submittedMelds.size(), 2u);
}

TEST_F(Scala40RestoreTest, ATakenDiscardCardMustStillBeLaidAfterARestore) {
    ASSERT_TRUE(takeTopToOpen().objectAs<Future>()->result().toBoolean());
    restore();
    EXPECT_EQ(table->last("refreshCardToJustify").text(), "refreshCardToJustify(c12a00)");
    EXPECT_FALSE(call("onPlayMobile", {"DISCARDPILE_CLIKED", pf::toValue(Ids{"p02a00"}), -1}).toBoolean());
    EXPECT_EQ(table->last("errorMessage").text(), "errorMessage(needJustifyBuy)");
}

TEST_F(Scala40RestoreTest, AGameSavedAfterItsLastDiscardEndsOnceDuringTheRefresh) {
    start();
    userTurnDrawn();
    setHand("SOUTH", {"c05a00"});
    ASSERT_TRUE(call("onPlayMobile", {"DISCARDPILE_CLIKED", pf::toValue(Ids{"c05a00"}), -1}).toBoolean());
    // Saved before the queued end ran.
    restore();
    EXPECT_EQ(table->count("endMatch"), 1u);
    const auto points = engine->playersPoints;
    restore();
    EXPECT_EQ(table->count("endMatch"), 1u);
    EXPECT_EQ(engine->playersPoints, points);
}

// Saved while the last game's sheet shows, its scoring having put seats out: the user (the match is
// lost), or a bot seated before the seat in turn (the turn index then points past the table).
TEST_F(Scala40RestoreTest, AGameSavedAfterItsScoringPutSeatsOutEndsAsItWould) {
    for (const std::string out : {"SOUTH", "WEST"}) {
        start();
        endFirstRound();
        while (engine->currentPlayer != "EAST") engine->nextPlayer();
        // The seats left in hold a two each; the seat put out is charged its whole hand.
        const char* twos[] = {"c02a00", "o02a00", "e02a00"};
        int i = 0;
        for (const std::string seat : {"SOUTH", "WEST", "NORTH"})
            if (seat != out) setHand(seat, {twos[i++]});
        engine->isOpeningAndKnocking = false;
        engine->playersPoints[out] = 100;
        engine->endGame();
        ASSERT_EQ(std::count(engine->positions.begin(), engine->positions.end(), out), 0) << out;
        const auto points = engine->playersPoints;
        restore();
        EXPECT_EQ(table->count("endMatch"), 1u) << out;
        EXPECT_EQ(engine->playersPoints, points) << out;
        call("onEndMatch");
        settle();
        if (out == "SOUTH") {
            EXPECT_EQ(table->count("endGameScala40"), 1u);
            EXPECT_EQ(table->count("iLost"), 1u);
        } else {
            EXPECT_EQ(table->count("endGameScala40"), 0u);
            EXPECT_GE(table->count("distributeCardsScala40"), 2u) << "the next game is dealt";
            EXPECT_EQ(engine->positions, (std::vector<std::string>{"SOUTH", "NORTH", "EAST"}));
        }
    }
}

TEST_F(Scala40RestoreTest, AChangeOfTurnPendingAtTheSaveHappensAfterTheRefresh) {
    start();
    userTurnDrawn();
    ASSERT_TRUE(
        call("onPlayMobile", {"DISCARDPILE_CLIKED", pf::toValue(Ids{handOf("SOUTH")[0]}), -1}).toBoolean());
    marks.clear();
    restore();
    // A restored match never shows the tutorial.
    EXPECT_TRUE(marks.count("tutorialSCALA40"));
    EXPECT_EQ(engine->currentPlayer, "SOUTH");
    timers->advance(1000);
    EXPECT_EQ(engine->currentPlayer, "WEST");
}

TEST(Scala40SaveEverywhere, AMatchSavedAtAnyStepEndsAsThePlayedThroughOne) {
    Logger::fixLevels(Logger::ERROR, Logger::FATAL);
    Scala40SelfPlay through(Scala40System::HARD, false);
    SelfPlayOptions options;
    options.seed = 21;
    const auto played = runSelfPlay(through, options);
    ASSERT_TRUE(played.finished);
    for (int64_t step : std::vector<int64_t>{3, 40, played.steps / 2, played.steps - 5}) {
        Scala40SelfPlay saved(Scala40System::HARD, false);
        options.saveAtStep = step;
        const auto report = runSelfPlay(saved, options);
        EXPECT_TRUE(report.violations.empty()) << step << ::testing::PrintToString(report.violations);
        EXPECT_EQ(report.result, played.result) << "saved at step " << step;
    }
    SysContainer2::rd() = Random(0);
    Logger::resetLevels();
}

// A game that ends with another seat in turn than its first: the next game starts one seat on from
// this game's first player, and a save in between keeps that.
TEST_F(Scala40RestoreTest, TheNextGameStartsOneSeatOnFromThisGamesFirstPlayerAcrossARestore) {
    start();
    ASSERT_EQ(engine->currentPlayer, "SOUTH");
    endFirstRound();
    engine->nextPlayer();
    engine->nextPlayer();
    ASSERT_EQ(engine->currentPlayer, "NORTH");
    restore();
    engine->startMatch();
    EXPECT_EQ(engine->currentPlayer, "WEST");
}

// The user goes out; the next game is dealt (its first player "WEST") and the table closes before it
// reports the deal shown. The restored game's first player still plays its first turn.
TEST_F(Scala40RestoreTest, AGameSavedAsItIsDealtAfterAGoingOutKeepsItsFirstPlayersTurn) {
    start();
    userTurnDrawn();
    setHand("SOUTH", {"c05a00"});
    // Small hands left: nobody is put out.
    setHand("WEST", {"c02a00"});
    setHand("NORTH", {"o02a00"});
    setHand("EAST", {"e02a00"});
    engine->isOpeningAndKnocking = false;
    ASSERT_TRUE(call("onPlayMobile", {"DISCARDPILE_CLIKED", pf::toValue(Ids{"c05a00"}), -1}).toBoolean());
    settle();
    ASSERT_TRUE(engine->matchEnded);
    call("onEndMatch");
    settle();
    ASSERT_EQ(engine->currentPlayer, "WEST");
    restore();
    call("onReadyToPlay");
    timers->advance(5000);
    EXPECT_EQ(engine->currentPlayer, "WEST");
    EXPECT_EQ(botMoves, (std::vector<std::string>{"WEST"}));
}

}  // namespace zt::test
