/*
 * Plays whole matches from seeded dice and checks that saving and restoring in the middle of a
 * game changes nothing in its course. The fixture's step() moves both sides, the user's by direct
 * calls and the bot's by running its timers. A restored referee has to be refreshed before play
 * goes on, because the refresh redraws the table and schedules the bot's step anew. The later
 * tests look at what a restore sends to the table and at which fields a save keeps.
 */
#include "RefereeFixture.h"
#include "game/DIVUUser.h"
#include "utils/Random.h"

namespace zt::test {

namespace {

/// Scripted dice from a seed, enough for a whole match.
std::deque<int> diceFromSeed(uint32_t seed, size_t count = 4000) {
    // The same seed gives the same throws, which lets two matches be compared.
    Random random(seed);
    std::deque<int> out;
    for (size_t i = 0; i < count; ++i) out.push_back(1 + random.nextIndex(6));
    return out;
}

void expectSound(const BackgammonSystem& referee) {
    // The board is dropped when the game ends, so after the last step there is nothing to check.
    if (!referee.table) return;
    EXPECT_EQ(referee.table->integrityFault(), "");
    // The side's pieces stay at fifteen throughout, those borne off included.
    EXPECT_EQ(referee.table->getSouthPieces().size(), 15u);
    EXPECT_EQ(referee.table->getNorthPieces().size(), 15u);
}

TEST_F(RefereeTest, WholeMatchesAtEveryLevelEndWithFifteenOffAndTheBoardSoundAtEveryStep) {
    for (int level = 1; level <= 3; ++level) {
        for (uint32_t seed : {3u, 11u}) {
            // A new referee for each pairing of level and seed, and start() clears the record, so
            // the counts of one below refer to this match.
            referee = make();
            start(level);
            dice = diceFromSeed(seed);
            int steps = 0;
            // The limit keeps a match that never ends from hanging the run; the check after the
            // loop then reports it as still in progress.
            while (step() && steps < 5000) {
                ++steps;
                expectSound(*referee);
            }
            EXPECT_FALSE(referee->gameInProgress()) << "level " << level << " seed " << seed;
            ASSERT_EQ(table->count("endGameBackgammon"), 1u) << "level " << level << " seed " << seed;
            const auto end = table->last("endGameBackgammon");
            EXPECT_TRUE(end.args[0].toInt() == 15 || end.args[1].toInt() == 15);
            EXPECT_EQ(table->count("iWon") + table->count("iLost"), 1u);
            // The result is sent at once, but endGame follows after this delay.
            run(BackgammonSystem::END_GAME_DELAY_MS);
            EXPECT_EQ(table->count("endGame"), 1u);
            EXPECT_EQ(table->count("errorMessage"), 0u) << "level " << level << " seed " << seed;
        }
    }
}

TEST_F(RefereeTest, SavedAtAnyStepRestoredAndPlayedOnTheMatchEndsAsPlayedThrough) {
    const uint32_t seed = 5;
    // Played through.
    start(3);
    dice = diceFromSeed(seed);
    while (step()) {
    }
    ASSERT_EQ(table->count("endGameBackgammon"), 1u);
    // Kept as text before the record is cleared for the second match.
    const auto through = table->last("endGameBackgammon").text();
    // Saved and restored every 7 steps.
    referee = make();
    table->clear();
    start(3);
    dice = diceFromSeed(seed);
    int steps = 0;
    int restores = 0;
    while (referee->gameInProgress()) {
        // A save falls on rounds 7, 14, 21 and so on, but is skipped while no dice have been
        // dealt, as in the roll-off.
        if (++steps % 7 == 0 && !referee->availableDices.empty()) {
            referee = saveAndLoad();
            ++restores;
            // The old referee's timers went with its stop; without this refresh the bot's turn
            // would have no timer for step() to run.
            ASSERT_TRUE(referee->refresh());
            expectSound(*referee);
        }
        if (!step()) break;
    }
    EXPECT_GT(restores, 5);
    ASSERT_EQ(table->count("endGameBackgammon"), 1u);
    EXPECT_EQ(table->last("endGameBackgammon").text(), through);
}

TEST_F(RefereeTest, ARestoredGameOnTheBotsTurnLetsTheBotGoOn) {
    setPosition(openingBoard("NORTH"), "NORTH", {6, 5});
    referee = saveAndLoad();
    table->clear();
    ASSERT_TRUE(referee->refresh());
    // The names come back in the order the table received them, not in the order asked for, so
    // this checks the sequence.
    EXPECT_EQ(table->names({"enterPlayer", "enterMyPlayer", "showBoardNumbers", "refreshStuff",
                            "allPlayersLoaded", "beginDistribution"}),
              (std::vector<std::string>{"enterMyPlayer", "enterPlayer", "showBoardNumbers", "refreshStuff",
                                        "allPlayersLoaded", "beginDistribution"}));
    EXPECT_EQ(table->texts("refreshDices"),
              std::vector<std::string>{"refreshDices(true,6,5,false,false,false,false,BLACK,true)"});
    EXPECT_EQ(table->texts("finishLoading"), std::vector<std::string>{"finishLoading(false)"});
    run(BackgammonSystem::BOT_MOVE_DELAY_MS);
    EXPECT_EQ(table->count("movePiece"), 1u);
    // One piece is still one object in the list and in its stack.
    for (const auto& piece : referee->table->pieces) {
        const auto& stack = referee->table->stackAt(piece->posIdx);
        EXPECT_NE(std::find(stack.begin(), stack.end(), piece), stack.end());
    }
    // The seats must point back to the loaded referee, not to the one that was saved.
    for (const auto& seat : referee->players) EXPECT_EQ(seat->system(), referee.get());
}

// A game saved while the bot is to throw comes back with its dice ready for a throw, outside the
// roll-off; the bot then throws and plays on. What the bot was about to do is not in the save.
TEST_F(RefereeTest, ARestoredGameWithTheBotToThrowShowsTheDiceReadyAndTheBotThrows) {
    start(1);
    setPosition(openingBoard("NORTH"), "NORTH", {1, 2}, {true, true});
    // Puts the bot's throw on the clock first, so the save is taken while that step is pending.
    ASSERT_TRUE(referee->refresh());
    referee = saveAndLoad();
    table->clear();
    ASSERT_TRUE(referee->refresh());
    EXPECT_EQ(table->texts("refreshStuff"), std::vector<std::string>{"refreshStuff(false)"});
    // True here, where a throw is due; false in the test above, where the dice are already thrown.
    EXPECT_EQ(table->texts("finishLoading"), std::vector<std::string>{"finishLoading(true)"});
    dice = {6, 5};
    run(BackgammonSystem::BOT_ROLL_DELAY_MS + BackgammonSystem::BOT_MOVE_DELAY_MS);
    EXPECT_EQ(table->texts("rollBothDices"), std::vector<std::string>{"rollBothDices(6,5,BLACK)"});
    EXPECT_EQ(table->count("movePiece"), 1u);
    // Looks the names up in the type's field list, which is independent of the state that was
    // saved.
    const auto& saved = BackgammonSystem::type();
    for (const char* key : {"pendingStep", "pendingMove", "pendingDelay"})
        EXPECT_EQ(saved.findField(key), nullptr) << key;
}

// The user record seats the user and is saved with the game, without its password; a restore with a
// user record takes that one, a restore without keeps the saved one.
TEST_F(RefereeTest, TheUserRecordSeatsTheUserAndIsSavedWithoutItsPassword) {
    // Set before the match starts, since the seats take nick and avatar from it at that moment.
    referee->user = std::make_shared<DIVUUser>("u7", "lia", "secret");
    referee->user->avatar = "av09";
    start(1);
    ASSERT_FALSE(referee->players.empty());
    EXPECT_EQ(referee->players.front()->nick, "lia");
    EXPECT_EQ(referee->players.front()->avatar, "av09");
    setPosition(openingBoard("SOUTH"), "SOUTH", {6, 5});
    referee = saveAndLoad();
    ASSERT_TRUE(referee->user);
    EXPECT_EQ(referee->user->alias, "lia");
    EXPECT_TRUE(referee->user->password.empty());
    ASSERT_TRUE(referee->refresh());
    EXPECT_EQ(referee->user->alias, "lia");
    auto other = std::make_shared<DIVUUser>("u8", "rui");
    ASSERT_TRUE(referee->refresh(pf::Value(std::static_pointer_cast<pf::Record>(other))));
    // Compares pointers: the referee holds the very record it was handed.
    EXPECT_EQ(referee->user, other);
}

}  // namespace

}  // namespace zt::test
