/*
 * Follows a match through its normal course: seating, the roll-off, throws, moves, turns that pass
 * by themselves, bearing off, the end and the chat. User calls go in by name, the bot acts when
 * the manual clock reaches its pause, and the checks read the calls the table recorded, mostly as
 * text with their arguments. SOUTH is the user, playing WHITE towards lower points; NORTH is the
 * bot, playing BLACK towards higher ones. In texts such as movePiece(13,8,1) the last number is
 * the id of the die used.
 */
#include "RefereeFixture.h"

#include "game/DIVUUser.h"

namespace zt::test {

namespace {

using Texts = std::vector<std::string>;

TEST_F(RefereeTest, ANewMatchSeatsBothSidesAndAsksTheUserForTheRollOff) {
    // Sent directly, because start() would clear the very calls this test reads.
    send("onFillWithBots", {2});
    EXPECT_EQ(texts("enterPlayer"), (Texts{"enterPlayer(SOUTH,tester,)", "enterPlayer(NORTH,bot-4,avBot7)"}));
    EXPECT_EQ(table->count("createPiece"), 30u);
    // Two calls come before the pieces; then SOUTH's fifteen are created, followed by NORTH's from
    // index 17.
    EXPECT_EQ(table->calls[2].text(), "createPiece(WHITE,24,WHITE)");
    EXPECT_EQ(table->calls[2 + 15].text(), "createPiece(BLACK,1,WHITE)");
    EXPECT_EQ(table->names({"sweepstakePlayer", "clearHighlights", "setCurrentPlayer", "showBoardNumbers",
                            "beginDistribution2"}),
              (Texts{"sweepstakePlayer", "clearHighlights", "setCurrentPlayer", "showBoardNumbers",
                     "beginDistribution2"}));
    EXPECT_EQ(referee->botLevel, 2);
    ASSERT_EQ(referee->players.size(), 2u);
    EXPECT_TRUE(referee->players[1]->isIA);
    EXPECT_EQ(referee->players[1]->botLevel, 2);
    EXPECT_EQ(referee->sideToMove(), "SOUTH");
}

TEST_F(RefereeTest, ATiedRollOffAsksTheUserToThrowAgain) {
    start();
    // One die for each side: the user's has id 1, the bot's id 2.
    dice = {4, 4};
    send("rollSweepstakeDice");
    EXPECT_EQ(texts("rollDiceSweepstake"), Texts{"rollDiceSweepstake(4,1,WHITE,true)"});
    EXPECT_EQ(referee->sideToMove(), "NORTH");
    run(BackgammonSystem::SWEEPSTAKE_DELAY_MS);
    EXPECT_EQ(texts("rollDiceSweepstake").back(), "rollDiceSweepstake(4,2,BLACK,true)");
    // The tie wipes both throws, so the next one counts as the first of a new roll-off.
    EXPECT_TRUE(referee->lastPlayedDices.empty());
    EXPECT_EQ(texts("sweepstakePlayer").back(), "sweepstakePlayer(SOUTH)");
    EXPECT_EQ(referee->sideToMove(), "SOUTH");
    // The user's throw takes the 6; the 1 stays in the script, as the clock is not advanced to the
    // bot's throw.
    dice = {6, 1};
    send("rollSweepstakeDice");
    EXPECT_EQ(texts("rollDiceSweepstake").back(), "rollDiceSweepstake(6,1,WHITE,true)");  // id 1 again
}

TEST_F(RefereeTest, TheUserWinsTheRollOffAndPlaysItsTwoValues) {
    start();
    dice = {5, 2};
    send("rollSweepstakeDice");
    run(BackgammonSystem::SWEEPSTAKE_DELAY_MS);
    EXPECT_EQ(texts("playerSweepstaked"), Texts{"playerSweepstaked(SOUTH)"});
    ASSERT_EQ(referee->availableDices.size(), 2u);
    // The roll-off values become the winner's first roll, the user's 5 before the bot's 2. A
    // playedTurn of -1 marks a die not yet used.
    EXPECT_EQ(referee->availableDices[0]->toString(), "[number: 5, id: 1, playedTurn: -1]");
    EXPECT_EQ(referee->availableDices[1]->toString(), "[number: 2, id: 2, playedTurn: -1]");
    // Uses the 2 first: the dice may be played in either order, and the id tells the table which
    // one went.
    send("onMoveMobile", {13, 11});
    EXPECT_EQ(texts("movePiece"), Texts{"movePiece(13,11,2)"});
    send("onMoveMobile", {13, 8});
    EXPECT_EQ(texts("movePiece").back(), "movePiece(13,8,1)");
    EXPECT_EQ(texts("setCurrentPlayer").back(), "setCurrentPlayer(NORTH)");
}

TEST_F(RefereeTest, TheBotWinsTheRollOffAndPlaysAfterItsPause) {
    start(3);
    dice = {2, 5};
    send("rollSweepstakeDice");
    run(BackgammonSystem::SWEEPSTAKE_DELAY_MS);
    EXPECT_EQ(texts("playerSweepstaked"), Texts{"playerSweepstaked(NORTH)"});
    EXPECT_EQ(referee->currentPlayer, 1);
    table->clear();
    // One millisecond short of the pause nothing may move; the next one brings the first move.
    run(BackgammonSystem::BOT_MOVE_DELAY_MS - 1);
    EXPECT_EQ(table->count("movePiece"), 0u);
    run(1);
    EXPECT_EQ(table->count("movePiece"), 1u);
    // The second die waits a full pause of its own, and the turn passes with it.
    run(BackgammonSystem::BOT_MOVE_DELAY_MS);
    EXPECT_EQ(table->count("movePiece"), 2u);
    EXPECT_EQ(texts("setCurrentPlayer").back(), "setCurrentPlayer(SOUTH)");
}

TEST_F(RefereeTest, DoublesArePlayedFourTimesWithDiceIdsOneOneTwoTwo) {
    // Both old dice are marked used, since a throw is refused while one is left.
    setPosition(openingBoard(), "SOUTH", {1, 2}, {true, true});
    dice = {3, 3};
    send("rollDices");
    EXPECT_EQ(texts("rollBothDices"), Texts{"rollBothDices(3,3,WHITE)"});
    ASSERT_EQ(referee->availableDices.size(), 4u);
    for (int i = 0; i < 4; ++i) send("onMoveMobile", {13, 10});
    EXPECT_EQ(texts("movePiece"), (Texts{"movePiece(13,10,1)", "movePiece(13,10,1)", "movePiece(13,10,2)",
                                         "movePiece(13,10,2)"}));
    EXPECT_EQ(texts("setCurrentPlayer"), Texts{"setCurrentPlayer(NORTH)"});
    EXPECT_EQ(referee->table->stackAt(10).size(), 4u);
}

TEST_F(RefereeTest, ADieLeftWithoutAMovePassesTheTurnAfterOneMove) {
    // After 13>7 with the 6 the 5 has no move: 7>2 is blocked and SOUTH is not home yet.
    setPosition(makeBoard({{13, 1}, {1, 14}}, {{2, 2}, {24, 13}}), "SOUTH", {6, 5});
    send("onMoveMobile", {13, 7});
    EXPECT_EQ(texts("movePiece"), Texts{"movePiece(13,7,1)"});
    EXPECT_EQ(texts("setCurrentPlayer"), Texts{"setCurrentPlayer(NORTH)"});
}

TEST_F(RefereeTest, ARollWithNoMovePassesAtOnceAndTheBotThrowsAfterItsPause) {
    const std::pair<int, int64_t> levels[] = {{1, 1000}, {2, 1000}, {3, 1500}};
    for (const auto& [level, pause] : levels) {
        referee = make();
        start(level);
        // With 6 and 5 SOUTH is stuck: 13 to 7, 13 to 8 and 6 to 1 are blocked, and the 6 cannot
        // bear off from point 6 while a piece stands on 13.
        setPosition(makeBoard({{13, 1}, {6, 14}}, {{7, 2}, {8, 2}, {1, 11}}), "SOUTH", {1, 2}, {true, true});
        dice = {6, 5, 1, 1};
        send("rollDices");
        EXPECT_EQ(texts("setCurrentPlayer"), Texts{"setCurrentPlayer(NORTH)"}) << level;
        // The notice is for a user shut out on the bar; a throw that merely has no move passes
        // without it.
        EXPECT_EQ(table->count("noLegalMoves"), 0u);
        run(pause - 1);
        // The one throw so far is the user's own; the bot's becomes the second.
        EXPECT_EQ(table->count("rollBothDices"), 1u) << level;
        run(1);
        EXPECT_EQ(texts("rollBothDices").back(), "rollBothDices(1,1,BLACK)") << level;
        // The clock is shared, so this bot's pending move would otherwise run during the next
        // level.
        referee->stop();
    }
}

TEST_F(RefereeTest, AUserWhoCannotEnterIsToldSoAndTheBotThrowsAgain) {
    start(3);
    // The bot's 6 has one move (1>7); then every entry point of the user holds two.
    setPosition(makeBoard({{-1, 1}, {6, 14}}, {{19, 2}, {20, 2}, {21, 2}, {22, 2}, {23, 2}, {24, 2}, {1, 3}}),
                "NORTH", {6, 3}, {false, true});
    referee->refresh();  // resumes the bot's turn
    table->clear();
    run(BackgammonSystem::BOT_MOVE_DELAY_MS);
    EXPECT_EQ(texts("movePiece"), Texts{"movePiece(1,7,1)"});
    // The turn goes to the user and straight back without a throw: the script is still empty here,
    // so a throw would fail the test.
    EXPECT_EQ(texts("setCurrentPlayer"), (Texts{"setCurrentPlayer(SOUTH)", "setCurrentPlayer(NORTH)"}));
    EXPECT_EQ(texts("noLegalMoves"), Texts{"noLegalMoves(SOUTH)"});
    dice = {2, 3};
    run(BackgammonSystem::BOT_ROLL_DELAY_MS);  // 1000 ms even at level 3
    EXPECT_EQ(texts("rollBothDices"), Texts{"rollBothDices(2,3,BLACK)"});
}

TEST_F(RefereeTest, TheUserEntersFromTheBarNamedTwentyFiveAndHits) {
    setPosition(makeBoard({{-1, 1}, {6, 14}}, {{21, 1}, {19, 14}}), "SOUTH", {4, 1});
    // From 25 the 4 enters on 21, where a single NORTH piece stands and is hit. The capture has to
    // reach the table before the entry does.
    send("onMoveMobile", {25, 21});
    EXPECT_EQ(table->names({"capturePiece", "rescuePiece"}), (Texts{"capturePiece", "rescuePiece"}));
    EXPECT_EQ(texts("capturePiece"), Texts{"capturePiece(21)"});
    EXPECT_EQ(texts("rescuePiece"), Texts{"rescuePiece(WHITE,21,1)"});
    EXPECT_TRUE(referee->availableDices[0]->isPlayed());
    // The hit piece now lies on the bar, at the same index -1 the user's piece has just left.
    EXPECT_EQ(referee->table->stackAt(-1).front()->position, "NORTH");
}

TEST_F(RefereeTest, TheBotBearsOffWithAHigherDieFromItsRearmostPoint) {
    // From 22 a bear-off needs a 3, so the 6 is too high; it is allowed because no piece stands
    // further back. Ten pieces are already off, and this one makes eleven at index 25.
    setPosition(makeBoard({{6, 15}}, {{22, 2}, {23, 3}}), "NORTH", {6, 6});
    referee->refresh();
    table->clear();
    run(BackgammonSystem::BOT_MOVE_DELAY_MS);
    EXPECT_EQ(texts("bearOffPiece"), Texts{"bearOffPiece(BLACK,22,1)"});
    EXPECT_EQ(referee->table->stackAt(25).size(), 11u);
}

TEST_F(RefereeTest, TheFifteenthPieceOffEndsTheGame) {
    // One piece is left and fourteen are off. The 2 is more than point 1 needs but still bears it
    // off, as die 1.
    setPosition(makeBoard({{1, 1}}, {{19, 15}}), "SOUTH", {2, 5});
    send("onBearOffPieceMobile", {1, -1});
    EXPECT_EQ(texts("bearOffPiece"), Texts{"bearOffPiece(WHITE,1,1)"});
    EXPECT_EQ(texts("endGameBackgammon"), Texts{"endGameBackgammon(15,0)"});
    EXPECT_EQ(table->count("iWon"), 1u);
    EXPECT_EQ(table->count("iLost"), 0u);
    // Board and seats go at once, while endGame still waits for its delay.
    EXPECT_FALSE(referee->table);
    EXPECT_TRUE(referee->players.empty());
    EXPECT_EQ(table->count("endGame"), 0u);
    run(BackgammonSystem::END_GAME_DELAY_MS);
    EXPECT_EQ(texts("endGame"), Texts{"endGame(null)"});
    send("onEndGame");
    EXPECT_EQ(table->count("drawBotsButton"), 1u);
    // With no game a move does nothing at all: nothing moves, nothing is answered.
    table->clear();
    send("onMoveMobile", {6, 5});
    send("onBearOffPieceMobile", {1, -1});
    EXPECT_TRUE(table->calls.empty());
}

TEST_F(RefereeTest, TheUsersChatComesBackAsTheServerWouldEchoIt) {
    start();
    send("onUserMessage", {"hello"});
    // No user record is set, so the sender's name is the alias from the fixture's facts.
    EXPECT_EQ(texts("userMessage"), Texts{"userMessage(tester,hello,SOUTH)"});
    // A new user record (a restore hands one over) names the sender from then on.
    referee->user = std::make_shared<DIVUUser>("7", "renamed");
    table->clear();
    send("onUserMessage", {"again"});
    EXPECT_EQ(texts("userMessage"), Texts{"userMessage(renamed,again,SOUTH)"});
}

}  // namespace

}  // namespace zt::test
