/*
 * Drives the engine turn by turn on the fixture's manual timers and reads the outcome from its
 * public state, from the calls recorded on the table and from botMoves, where the seats whose bot
 * was told to move are listed. Time passes only through advance(), so delays are pinned to the
 * millisecond. Many tests call nextPlayer() directly and so pass the turn on without any card
 * being played.
 */
#include "Scala40Fixture.h"

namespace zt::test {

TEST_F(Scala40EngineTest, TheTurnPassesRoundTheSeatsAndTheFirstRoundEndsAtTheFirstPlayer) {
    start();
    table->clear();
    std::vector<std::string> seen;
    std::vector<bool> firstRound;
    for (int i = 0; i < 5; ++i) {
        engine->nextPlayer();
        seen.push_back(engine->currentPlayer);
        firstRound.push_back(engine->isInFirstRound);
        EXPECT_FALSE(engine->isFirstBuy);
    }
    // "SOUTH" holds the first turn, so the fourth step comes back to it. There the first round
    // ends and firstPlayer is cleared to -1.
    EXPECT_EQ(seen, (std::vector<std::string>{"WEST", "NORTH", "EAST", "SOUTH", "WEST"}));
    EXPECT_EQ(firstRound, (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(engine->firstPlayer, -1);
    EXPECT_EQ(table->count("setCurrentPlayer"), 5u);
}

TEST_F(Scala40EngineTest, OpeningAndKnockingHoldsFromTheSecondTurnOfASeatThatHasNotOpened) {
    start();
    std::vector<bool> knocking;
    for (int i = 0; i < 5; ++i) {
        engine->nextPlayer();
        knocking.push_back(engine->isOpeningAndKnocking);
    }
    // Every turn of the first round is false; then "SOUTH" and "WEST" hold 13 cards, unopened.
    EXPECT_EQ(knocking, (std::vector<bool>{false, false, false, true, true}));
    // The turn stands at "WEST". The next seat, "NORTH", now counts as opened; after it comes
    // "EAST", unopened but holding 12 cards instead of 13. Either condition alone is enough to
    // make the flag false.
    engine->playersAchieved40points["NORTH"] = true;
    engine->nextPlayer();
    EXPECT_FALSE(engine->isOpeningAndKnocking);
    engine->hand("EAST")->removeTopCard();
    engine->nextPlayer();
    EXPECT_FALSE(engine->isOpeningAndKnocking);
}

TEST_F(Scala40EngineTest, BotSeatsMoveAfterTheBotDelayAndTheUserMustDraw) {
    start();
    // Leftovers of an earlier turn, set by hand to show that nextPlayer() clears them.
    engine->buying = false;
    engine->alreadyDiscarded = true;
    engine->lastCardDraw = "c05a00";
    engine->nextPlayer();
    EXPECT_TRUE(engine->saveBuyCheck);
    EXPECT_FALSE(engine->alreadyDiscarded);
    EXPECT_FALSE(engine->lastCardDraw.has_value());
    // Nothing at 999 ms and a move at 1000 ms pin the bot delay exactly.
    timers->advance(999);
    EXPECT_TRUE(botMoves.empty());
    timers->advance(1);
    EXPECT_EQ(botMoves, (std::vector<std::string>{"WEST"}));
    // Three turns pass with no time between them, so the bot moves they schedule are still pending
    // when "SOUTH" is reached.
    engine->nextPlayer();
    engine->nextPlayer();
    engine->nextPlayer();
    EXPECT_EQ(engine->currentPlayer, "SOUTH");
    EXPECT_TRUE(engine->buying);
    EXPECT_FALSE(engine->saveBuyCheck);
    timers->advance(5000);
    // The moves of "NORTH" and "EAST" were dropped when the turn moved on before they ran.
    EXPECT_EQ(botMoves, (std::vector<std::string>{"WEST"}));
}

TEST_F(Scala40EngineTest, ReadyMessagesScheduleOneBotMoveAndNoneWhileTheTurnIsChanging) {
    start();
    endFirstRound();
    engine->startMatch();  // "WEST" starts the second game
    timers->advance(5000);
    ASSERT_TRUE(botMoves.empty());
    call("onReadyToPlay");
    // The second message comes at 300 ms and starts the 500 ms wait again: nothing has moved at
    // 799 ms, and the single move comes at 800 ms. Had the first wait been kept, a move would have
    // shown at 500 ms.
    timers->advance(300);
    call("onReadyToPlay");
    timers->advance(499);
    EXPECT_TRUE(botMoves.empty());
    timers->advance(1);
    EXPECT_EQ(botMoves, (std::vector<std::string>{"WEST"}));
    // With a change of turn already scheduled, a ready message must not add a bot move for the
    // seat that is about to lose the turn.
    engine->nextPlayerCallScheduled = true;
    call("onReadyToPlay");
    timers->advance(5000);
    EXPECT_EQ(botMoves.size(), 1u);
}

TEST_F(Scala40EngineTest, TheUsersReadyMessageSchedulesNothingButAutoplayPlaysTheUsersSeat) {
    start();
    call("onReadyToPlay");
    timers->advance(5000);
    EXPECT_TRUE(botMoves.empty());
    // With this flag the user's seat goes through the same bot hook, after the same 500 ms.
    engine->cheat_autoplay = true;
    call("onReadyToPlay");
    timers->advance(500);
    EXPECT_EQ(botMoves, (std::vector<std::string>{"SOUTH"}));
}

TEST_F(Scala40EngineTest, AfterQuitNothingReachesTheTable) {
    start();
    engine->nextPlayer();
    // Sent while the move of "WEST" is still pending, so the test covers both a timer set before
    // the quit and a turn passed after it.
    call("onPropagableAction", {"quit", pf::Value::null()});
    table->clear();
    timers->advance(5000);
    EXPECT_TRUE(botMoves.empty());
    engine->nextPlayer();
    EXPECT_TRUE(table->calls.empty());
}

TEST_F(Scala40EngineTest, ChatLinesComeBackUnderTheUsersAlias) {
    start();
    call("onUserMessage", {"bom jogo", true});
    EXPECT_EQ(table->texts("userMessage"), (std::vector<std::string>{"userMessage(me,bom jogo,SOUTH)"}));
}

// Bad input from the table: a log line and the engine goes on.
TEST_F(Scala40EngineTest, CallsThatDoNotFitAreAnsweredAndChangeNothing) {
    make();
    // Level 7 doesn't exist: the bots play at EASY and the cards are still dealt, once.
    call("onFillWithBots", {7});
    EXPECT_EQ(engine->botLevel, Scala40System::EASY);
    EXPECT_EQ(table->count("distributeCardsScala40"), 1u);
    call("enterPlayer", {"MIDDLE", "x", "y"});
    EXPECT_FALSE(engine->nickPerPosition.contains("MIDDLE"));
    call("enterPlayer", {"NORTH", "ana", "av1"});
    EXPECT_EQ(engine->nickPerPosition["NORTH"], "ana");
    // A list where a number belongs is answered with false, and the level stays as it was.
    EXPECT_EQ(call("onFillWithBots", {pf::Value::list({1, 2})}).toBoolean(), false);
    EXPECT_EQ(call("selectBotLevel", {3}).isUndefined(), true);
    EXPECT_EQ(engine->botLevel, Scala40System::EASY);

    // An engine with no table, timers or deal behind it: these calls must return without seating
    // anyone.
    auto fresh = std::make_shared<Scala40System>();
    fresh->startLockedMatch();
    fresh->nextPlayer();
    fresh->onReadyToPlay();
    EXPECT_TRUE(fresh->positions.empty());
}

}  // namespace zt::test
