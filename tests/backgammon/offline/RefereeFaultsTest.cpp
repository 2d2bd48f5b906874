/*
 * Drives the referee into what it has to refuse or survive: illegal moves, calls out of turn,
 * misfitting arguments, damaged boards and saves, and a stop while the bot still has a step to
 * make. The tests put a position in play, send calls by name, then compare the board, the dice and
 * what the recording table received. Two outcomes are kept apart: a refusal answered with
 * errorMessage, and an error thrown to the sender. The bot's steps wait on a manual clock, so
 * nothing delayed happens until a test advances it.
 */
#include "RefereeFixture.h"

namespace zt::test {

namespace {

using Texts = std::vector<std::string>;

struct RefusedCase {
    const char* name;
    const char* method;
    int source;
    int target;
};

// SOUTH moves towards lower points, so the die a move needs is source minus target. With 5 and 2
// thrown, 6 to 1 has its die and fails on the point's two pieces, while 13 to 10 needs a 3 and 24
// to 16 an 8.
TEST_F(RefereeTest, ARefusedMoveUsesNoDieChangesNothingAndIsAnswered) {
    const RefusedCase cases[] = {
        {"onto a point of two", "onMoveMobile", 6, 1},
        {"a die not in the roll", "onMoveMobile", 13, 10},
        {"backwards", "onMoveMobile", 6, 8},
        {"from an empty point", "onMoveMobile", 10, 8},
        {"the other side's piece", "onMoveMobile", 1, 6},
        {"a bear-off while not home", "onBearOffPieceMobile", 6, 1},
        {"a die beyond six", "onMoveMobile", 24, 16},
    };
    for (const auto& c : cases) {
        // Rebuilt for every case, which also clears the table's record, so the counts below belong
        // to one call.
        setPosition(openingBoard(), "SOUTH", {5, 2});
        const auto before = referee->table->tableToString();
        send(c.method, {c.source, c.target});
        EXPECT_EQ(referee->getNumAvailableDices(), 2) << c.name;
        EXPECT_EQ(referee->table->tableToString(), before) << c.name;
        EXPECT_EQ(table->count("movePiece") + table->count("bearOffPiece"), 0u) << c.name;
        EXPECT_EQ(texts("errorMessage"), Texts{"errorMessage(backgammonInvalidPlay)"}) << c.name;
        // The answer redraws the whole state, so the screen's waiting ends.
        EXPECT_EQ(table->count("createPiece"), 30u) << c.name;
        EXPECT_EQ(texts("refreshDices"), Texts{"refreshDices(true,5,2,false,false,false,false,WHITE,true)"})
            << c.name;
        EXPECT_EQ(referee->sideToMove(), "SOUTH") << c.name;
    }
    // The legal move still goes through afterwards, with its die.
    send("onMoveMobile", {13, 8});
    // 13 to 8 uses the 5, the first die of the roll, hence id 1.
    EXPECT_EQ(texts("movePiece"), Texts{"movePiece(13,8,1)"});
}

// The dice script stays empty, so a throw that did get through would also fail in the fixture's
// dice source.
TEST_F(RefereeTest, TheUsersCallsOutOfTurnChangeNothing) {
    setPosition(openingBoard(), "NORTH", {5, 2});
    const auto before = referee->table->tableToString();
    send("onMoveMobile", {13, 8});
    send("rollDices");
    send("rollSweepstakeDice");
    EXPECT_EQ(referee->table->tableToString(), before);
    EXPECT_EQ(referee->getNumAvailableDices(), 2);
    // One answer for each of the three calls.
    EXPECT_EQ(table->count("errorMessage"), 3u);
    EXPECT_EQ(table->count("rollBothDices"), 0u);
    // A second throw while dice are left is refused as well.
    setPosition(openingBoard(), "SOUTH", {5, 2});
    send("rollDices");
    EXPECT_EQ(table->count("rollBothDices"), 0u);
    EXPECT_EQ(referee->lastPlayedDices, (std::vector<int>{5, 2}));
}

// The referee's own errors are not caught: they reach the caller, and the table is sent nothing.
TEST_F(RefereeTest, AnErrorOfTheGameReachesTheCaller) {
    setPosition(openingBoard(), "SOUTH", {5, 2});
    try {
        send("rollBothDices", {1, 2, "WHITE"});
        ADD_FAILURE() << "the throw the referee alone makes was taken";
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()), "Quando esta chegando aqui???");
    }
    try {
        // From 13 the call throws, whereas a bear-off from 6 with pieces still outside the home
        // board is answered as a refused move.
        send("onBearOffPieceMobile", {13, 8});
        ADD_FAILURE() << "a bear-off from outside the home board was taken";
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()), "wrong bear off piece pos: 13, position: SOUTH");
    }
    // Empties the stack but leaves the pieces that name point 13 in the list, so the board
    // contradicts itself. The move 8 to 3 would otherwise fit the 5.
    referee->table->table[13].clear();
    EXPECT_ANY_THROW(send("onMoveMobile", {8, 3}));
    // Nothing was cleared since setPosition, so these counts cover the three errors together.
    EXPECT_EQ(table->count("errorMessage"), 0u);
    EXPECT_EQ(table->count("createPiece"), 0u);
}

TEST_F(RefereeTest, CallsWithArgumentsThatDoNotFitAreAnsweredAndChangeNothing) {
    setPosition(openingBoard(), "SOUTH", {5, 2});
    const auto before = referee->table->tableToString();
    // No arguments, a text with a null, one number where two are needed, and numbers off the
    // board, one of them too large for a 32-bit int.
    const pf::List wrong[] = {
        {}, {pf::Value("abc"), pf::Value::null()}, {pf::Value(13)}, {pf::Value(1e12), pf::Value(-7)}};
    for (const auto& args : wrong) {
        table->clear();
        EXPECT_NO_THROW(send("onMoveMobile", args));
        EXPECT_EQ(table->count("errorMessage"), 1u);
        EXPECT_EQ(referee->table->tableToString(), before);
        EXPECT_EQ(referee->getNumAvailableDices(), 2);
    }
    table->clear();
    EXPECT_NO_THROW(send("onFillWithBots", {pf::Value(9)}));  // a level out of range plays level 1
    EXPECT_EQ(referee->botLevel, 1);
}

TEST_F(RefereeTest, StoppingTheRefereeEndsEveryPendingStep) {
    setPosition(openingBoard("NORTH"), "NORTH", {6, 5});
    referee->refresh();
    EXPECT_TRUE(referee->hasPendingSteps());
    // The refresh has just drawn the state; without this the emptiness check below would fail on
    // those calls.
    table->clear();
    referee->stop();
    EXPECT_FALSE(referee->hasPendingSteps());
    run(60000);
    EXPECT_TRUE(table->calls.empty());
    // An empty queue shows the step was cancelled, not merely left to do nothing when due.
    EXPECT_EQ(timers->pending(), 0u);
}

TEST_F(RefereeTest, TheTablesQuitEndsThePendingStepsAndTheSaveResumesThem) {
    setPosition(openingBoard("NORTH"), "NORTH", {6, 5});
    referee->refresh();
    table->clear();
    send("onPropagableAction", {"quit", pf::Value::null()});
    run(60000);
    EXPECT_TRUE(table->calls.empty());
    // The step's name survives the quit although no timer will run it any more.
    EXPECT_EQ(referee->pendingStep, "move");
    referee = saveAndLoad();
    // The loaded referee does nothing by itself: the refresh sets the bot's step going again.
    ASSERT_TRUE(referee->refresh());
    table->clear();
    run(BackgammonSystem::BOT_MOVE_DELAY_MS);
    // The bot plays one die per pause, so its second move is not due yet.
    EXPECT_EQ(table->count("movePiece"), 1u);
}

TEST_F(RefereeTest, ABotWhoseSearchAndMoveFailStillEndsItsTurn) {
    start(3);
    // The bot is to throw; then its board is damaged, so every copy and every move fails its check.
    setPosition(openingBoard("NORTH"), "NORTH", {1, 2}, {true, true});
    ASSERT_TRUE(referee->refresh());
    // Done after the refresh, because a refresh refuses a board whose stacks and pieces disagree
    // and the bot would never get its step.
    referee->table->table[6].pop_back();
    table->clear();
    dice = {6, 5};
    // Level 3 has its own pause before a throw; the pause before a move follows it.
    run(BackgammonSystem::BOT_ROLL_DELAY_HARD_MS + BackgammonSystem::BOT_MOVE_DELAY_MS);
    EXPECT_EQ(texts("rollBothDices"), Texts{"rollBothDices(6,5,BLACK)"});
    EXPECT_EQ(texts("setCurrentPlayer"), Texts{"setCurrentPlayer(SOUTH)"});
    EXPECT_EQ(referee->sideToMove(), "SOUTH");
}

TEST_F(RefereeTest, EveryCompletedStepIsASafePoint) {
    setPosition(openingBoard(), "SOUTH", {5, 2});
    // setPosition may have started a match first, and safe points reached there must not count.
    safePoints = 0;
    send("onMoveMobile", {6, 5});  // refused: no safe point
    EXPECT_EQ(safePoints, 0);
    send("onMoveMobile", {13, 8});
    EXPECT_EQ(safePoints, 1);
    send("onMoveMobile", {13, 11});  // the move and the turn passing
    EXPECT_EQ(safePoints, 3);
}

TEST_F(RefereeTest, ADamagedSaveIsRefusedWithNothingSent) {
    setPosition(openingBoard(), "SOUTH", {5, 2});
    referee->table->pieces[3]->posIdx = 7;  // no longer where its stack says
    EXPECT_FALSE(referee->refresh());
    EXPECT_TRUE(table->calls.empty());
    // A fresh board removes the damage, so the second refusal rests on the bot level alone. A
    // level of 9 in a call falls back to 1, but in a saved state it is refused.
    setPosition(openingBoard(), "SOUTH", {5, 2});
    referee->botLevel = 9;
    EXPECT_FALSE(referee->refresh());
}

}  // namespace

}  // namespace zt::test
