/*
 * Checks that a match can be written to a text log, read back and played again with the same deal
 * and turns. The first tests drive Scala40ReplaySystem alone: buy, play and discard build up a
 * turn, getReplayLog writes the finished ones and the constructor reads them back. Two match tests
 * record a game of bots, hand its log to a new engine through the static forceReplay slot and step
 * manual timers until the loaded turns run out. There recordBotsGame must run before loadLog, and
 * loadLog before expectPlayedAsRecorded, since they share the deal, the log and the recorded
 * turns.
 */
#include "Scala40Fixture.h"
#include "platform/value/Convert.h"
#include "scala40/system/replay/Scala40ReplaySystem.h"

namespace zt::test {

namespace {

using Ids = std::vector<std::string>;

}  // namespace

TEST(Scala40Replay, TurnsAreWrittenOneLineEach) {
    Scala40ReplaySystem r;
    // The seed goes in unsigned but is logged as a signed 32-bit number, so 4294967295 (2^32 - 1)
    // comes out as -1.
    r.startMatch(4294967295u, false);
    r.buy(false);
    r.play(PlayMeldAction::laid({{"c05a00", "c06a00", "c07a00"}}));
    r.discard("e13b00");
    r.buy(true);
    // The absent optional still takes up its field, which is why the log shows two # signs in a
    // row in false#1#c08a00##2#false.
    r.play(PlayMeldAction::added({"c08a00"}, std::nullopt, 2, false));
    r.discard("o06a00");
    r.buy(false);
    r.discard("c05a00");
    r.buy(false);  // under way: not written
    EXPECT_EQ(r.getReplayLog(),
              "replay:seed:-1\n"
              "replay:tutorial:false\n"
              "replay:false;1;true#1#c05a00,c06a00,c07a00#;e13b00\n"
              "replay:true;1;false#1#c08a00##2#false;o06a00\n"
              "replay:false;0;;c05a00\n");
}

TEST(Scala40Replay, ALogIsReadBackWhateverStandsBeforeItsLines) {
    // In a turn's line, semicolons part the fields, @ parts the plays, # the fields of a play and
    // ! the melds laid in one play. The second field counts the plays (2 here), and the number
    // after a play's true or false counts its melds or cards. Neither the text before "replay:"
    // nor the carriage returns may end up in the values read.
    const std::string log =
        "12:00:01 [INFO] replay:seed:-5\r\n"
        "some other line\n"
        "replay:tutorial:true\n"
        "x "
        "replay:false;2;true#2#c05a00,c06a00,c07a00!e09a00,o09a00,p09a00#o%x00a00@false#1#x00b00#c#0#true;"
        "e13b00\r\n"
        "replay:true;0;;o06a00\n";
    Scala40ReplaySystem r(log);
    EXPECT_EQ(r.gameSeed, -5);
    // toState undoes the signed form: -5 becomes 4294967296 - 5 = 4294967291.
    EXPECT_EQ(Scala40ReplaySystem::toState(r.gameSeed), 4294967291u);
    EXPECT_TRUE(r.tutorialEnabled);
    ASSERT_EQ(r.replayToPlay.size(), 2u);
    const auto& first = r.replayToPlay[0];
    EXPECT_FALSE(first.buyFromDiscard);
    EXPECT_EQ(first.discardCardId, "e13b00");
    ASSERT_EQ(first.playMelds.size(), 2u);
    EXPECT_EQ(first.playMelds[0].melds,
              (std::vector<Ids>{{"c05a00", "c06a00", "c07a00"}, {"e09a00", "o09a00", "p09a00"}}));
    EXPECT_EQ(first.playMelds[0].jokerSuit, std::optional<std::string>("o%x00a00"));
    EXPECT_TRUE(first.playMelds[1].exchangeForJoker);
    EXPECT_EQ(first.playMelds[1].cards, (Ids{"x00b00"}));
    EXPECT_TRUE(r.replayToPlay[1].buyFromDiscard);
    EXPECT_TRUE(r.replayToPlay[1].playMelds.empty());
}

TEST(Scala40Replay, ADamagedTurnEndsThePlayback) {
    // The second turn announces two plays but holds one. Reading stops there, so the well-formed
    // third turn is dropped as well: played after a gap, it would no longer fit the state of the
    // game.
    Scala40ReplaySystem r(
        "replay:seed:3\nreplay:false;0;;c05a00\nreplay:false;2;true#1#c05a00#;e01a00\nreplay:false;0;;"
        "c06a00\n");
    EXPECT_EQ(r.replayToPlay.size(), 1u);
}

TEST(Scala40Replay, TheNewestExportedLogOnTheClipboardWins) {
    const std::string text =
        "BEGIN_REPLAY\nreplay:seed:1\nEND_REPLAY\nchat\nBEGIN_REPLAY\nreplay:seed:2\nEND_REPLAY";
    EXPECT_EQ(Scala40ReplaySystem::between(text), std::optional<std::string>("replay:seed:2\n"));
    EXPECT_FALSE(Scala40ReplaySystem::between("no markers").has_value());
}

/// A match of bots recorded, then played back from its log by a new engine.
class Scala40ReplayMatchTest : public Scala40EngineTest {
  protected:
    void SetUp() override {
        Scala40EngineTest::SetUp();
        realBots = true;
    }
    void TearDown() override {
        // The slot is static and outlives the engine, so a test that stops before its log is
        // consumed would otherwise pass that log on to the next test.
        Scala40System::forceReplay().reset();
        Scala40EngineTest::TearDown();
    }
    void answerLikeATable() {
        // Must be hooked up before startGame, which announces the deal before it returns. The
        // inner lambda looks up the engine only when the timer fires, so it reaches the engine
        // current at that moment.
        table->onCall = [this](const RecordingTable::Call& c) {
            if (c.method == "distributeCardsScala40")
                timers->scheduleLate(1000, [this] { engine->onReadyToPlay(); });
        };
    }
    /// Bots play every seat of a game from a fixed seed for twelve turns or more; the game's first deal
    /// is kept in `deal`, its log in `log` and its turns in `recorded`.
    void recordBotsGame() {
        SysContainer2::rd() = Random(4242);
        make();
        engine->cheat_autoplay = true;
        answerLikeATable();
        engine->startGame(Scala40System::HARD);
        deal = table->last("distributeCardsScala40").text();
        // The cap keeps a stalled game from looping for ever; the assertion after it then reports
        // the missing turns.
        for (int i = 0; i < 40000 && engine->replaySystem->replayHist.size() < 12; ++i) timers->runNext();
        ASSERT_GE(engine->replaySystem->replayHist.size(), 12u);
        log = engine->replaySystem->getReplayLog();
        recorded = engine->replaySystem->replayHist;
    }
    /// A new engine, other bots and another generator, with the log loaded: its game is dealt.
    void loadLog() {
        engine->onPropagableAction("quit", {});
        Scala40System::forceReplay() = log;
        // This generator differs from the recording's 4242, so an equal deal has to come from the
        // seed in the log and not from the same random numbers.
        SysContainer2::rd() = Random(1);
        timers = std::make_shared<ManualSystemTimers>();
        make();
        answerLikeATable();
        engine->setChanceSeed(99);
        engine->startGame(Scala40System::HARD);
    }
    /// The playback runs out; the turns played are the recorded ones.
    void expectPlayedAsRecorded() {
        // hasReplayToPlay turns false once the last loaded turn is taken up, so the extra 1000 on
        // the timers lets that turn finish before the history is compared.
        for (int i = 0; i < 40000 && engine->replaySystem->hasReplayToPlay(); ++i) timers->runNext();
        timers->advance(1000);
        ASSERT_GE(engine->replaySystem->replayHist.size(), recorded.size());
        // Bots may play on after the log is used up, so just the first recorded.size() turns are
        // compared.
        for (size_t t = 0; t < recorded.size(); ++t)
            EXPECT_EQ(engine->replaySystem->replayHist[t].toString(), recorded[t].toString()) << "turn " << t;
    }

    std::string deal, log;
    std::vector<Scala40ReplayTurn> recorded;
};

TEST_F(Scala40ReplayMatchTest, ARecordedGameIsDealtAndPlayedAgainFromItsLog) {
    ASSERT_NO_FATAL_FAILURE(recordBotsGame());
    std::vector<std::string> melds;
    for (const auto& c : table->calls)
        if (c.method == "moveMeldToBoard" || c.method == "discardCard") melds.push_back(c.text());
    // Other bots' choices would differ, the log's may not.
    loadLog();
    EXPECT_FALSE(Scala40System::forceReplay().has_value());
    EXPECT_EQ(table->last("distributeCardsScala40").text(), deal);
    ASSERT_NO_FATAL_FAILURE(expectPlayedAsRecorded());
    std::vector<std::string> replayed;
    for (const auto& c : table->calls)
        if (c.method == "moveMeldToBoard" || c.method == "discardCard") replayed.push_back(c.text());
    // The two runs need not stop at the same point, so the table calls are compared over the
    // length of the shorter list.
    replayed.resize(std::min(replayed.size(), melds.size()));
    EXPECT_EQ(std::vector<std::string>(melds.begin(), melds.begin() + replayed.size()), replayed);
}

// Saved during the playback, just as the turn passed to the next seat and before that seat's turn
// is played: the restored playback goes on from that seat, each recorded turn played once.
TEST_F(Scala40ReplayMatchTest, APlaybackSavedAsTheTurnPassesGoesOnFromTheSeatInTurn) {
    ASSERT_NO_FATAL_FAILURE(recordBotsGame());
    loadLog();
    // Five more turn changes put the save in the middle of the playback, with turns already played
    // and others still to come.
    const size_t changes = table->count("setCurrentPlayer") + 5;
    for (int i = 0; i < 40000 && table->count("setCurrentPlayer") < changes; ++i) timers->runNext();
    ASSERT_EQ(table->count("setCurrentPlayer"), changes);
    ASSERT_TRUE(engine->replaySystem->hasReplayToPlay());
    const std::string seat = engine->currentPlayer;
    ASSERT_NO_FATAL_FAILURE(restore([this] { answerLikeATable(); }));
    // A playback that resumed one seat too far would show here as another current player. The
    // comparison that follows starts at turn 0, so a turn skipped or played twice would shift the
    // later ones and fail too.
    timers->advance(900);
    EXPECT_EQ(engine->currentPlayer, seat);
    ASSERT_NO_FATAL_FAILURE(expectPlayedAsRecorded());
}

TEST_F(Scala40ReplayMatchTest, TheLogCoversTheCurrentGameFromItsSeed) {
    start();
    EXPECT_EQ(
        engine->replaySystem->getReplayLog(),
        "replay:seed:" + std::to_string(Scala40ReplaySystem::toSigned(SEED)) + "\nreplay:tutorial:false\n");
    ASSERT_TRUE(call("onPlayMobile", {"BUYPILE_CLIKED", pf::Value::list({}), -1}).toBoolean());
    const auto card = handOf("SOUTH").front();
    ASSERT_TRUE(call("onPlayMobile", {"DISCARDPILE_CLIKED", pf::toValue(Ids{card}), -1}).toBoolean());
    EXPECT_EQ(engine->replaySystem->replayHist.size(), 1u);
    // No melds were laid, so the count is 0 and the field for the plays stays empty between its
    // semicolons.
    EXPECT_EQ(engine->replaySystem->replayHist[0].toString(), "false;0;;" + card);
}

}  // namespace zt::test
