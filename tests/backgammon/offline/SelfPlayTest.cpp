/*
 * Plays whole backgammon matches in self-play from fixed seeds and checks the reports they leave.
 * The play helpers build a game at a bot level, pass it with seed and save step to runSelfPlay,
 * and return its report. The save tests first play a seed through, then play it again with a save
 * on the way and compare the two reports. The last test counts wins per level instead.
 */
#include <gtest/gtest.h>

#include "BackgammonSelfPlay.h"
#include "support/BotWorker.h"
#include "support/SelfPlayOnWorker.h"

namespace zt::test {

namespace {

BackgammonSelfPlayConfig configOf(int level, bool probes = true) {
    BackgammonSelfPlayConfig config;
    config.level = level;
    config.probes = probes;
    return config;
}

// The game comes from the caller so that it outlives the run: restoredAsItShould needs it beside
// the two reports.
SelfPlayReport play(BackgammonSelfPlay& game, uint32_t seed, int64_t saveAt = -1) {
    SelfPlayOptions options;
    options.seed = seed;
    options.saveAtStep = saveAt;
    return runSelfPlay(game, options);
}

// Each call builds its own game, so no state passes from one match to the next; only the report is
// left.
SelfPlayReport play(int level, uint32_t seed, int64_t saveAt = -1, bool probes = true) {
    BackgammonSelfPlay game(configOf(level, probes));
    return play(game, seed, saveAt);
}

std::string describe(const SelfPlayReport& r) {
    std::string s = r.result + " in " + std::to_string(r.steps) + " steps";
    for (const auto& v : r.violations) s += "\n  " + v;
    return s;
}

TEST(BackgammonSelfPlayTest, EveryLevelPlaysToTheEndWithinTheRules) {
    for (int level = 1; level <= 3; ++level) {
        for (uint32_t seed = 1; seed <= 6; ++seed) {
            const auto report = play(level, seed);
            // EXPECT rather than ASSERT: one bad match is reported and the rest of the 18 are
            // still played.
            EXPECT_TRUE(report.finished) << "level " << level << " seed " << seed << ": " << describe(report);
            EXPECT_TRUE(report.violations.empty())
                << "level " << level << " seed " << seed << ": " << describe(report);
        }
    }
}

TEST(BackgammonSelfPlayTest, SavedAtAnyStepRestoredAndPlayedOnTheResultIsTheSame) {
    for (int level = 1; level <= 3; ++level) {
        const auto through = play(level, 9);
        ASSERT_TRUE(through.finished) << describe(through);
        // The midpoint follows the length of this level's own match: 301 steps give 150.
        for (int64_t at : std::vector<int64_t>{1, 5, 17, 60, 151, through.steps / 2}) {
            BackgammonSelfPlay game(configOf(level));
            const auto restored = play(game, 9, at);
            EXPECT_TRUE(restored.violations.empty())
                << "level " << level << " at " << at << ": " << describe(restored);
            // The same end, unless the bot had dice to play when saved (it then chooses again).
            EXPECT_TRUE(restoredAsItShould(game, through, restored))
                << "level " << level << " saved at step " << at << ": " << describe(restored);
        }
    }
}

TEST(BackgammonSelfPlayTest, OnTheAppsWorkerTheRefereeAndItsBotPlayTheMatchAsHere) {
    // The same dice and the same moves; the steps differ, the worker's own being one per due time.
    const SelfPlayMatch match = [](int level, uint32_t seed, int64_t saveAt) { return play(level, seed, saveAt); };
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        // Levels 1, 2 and 3 play seeds 4, 5 and 6.
        expectSameMatchOnTheWorker(match, level, static_cast<uint32_t>(level + 3), false);
    }
}

TEST(BackgammonSelfPlayTest, OnTheAppsWorkerAMatchSavedAndTakenUpAgainEndsAsPlayedThrough) {
    BotWorker worker;
    ASSERT_TRUE(worker.running());
    const auto through = play(2, 9);
    ASSERT_TRUE(through.finished) << describe(through);
    // A braced list in a range-for needs elements of one type, hence int64_t{5} beside the step
    // count.
    for (int64_t at : {int64_t{5}, through.steps / 2}) {
        BackgammonSelfPlay game(configOf(2));
        const auto restored = play(game, 9, at);
        EXPECT_TRUE(restored.violations.empty()) << "at " << at << ": " << describe(restored);
        EXPECT_TRUE(restoredAsItShould(game, through, restored)) << "saved at step " << at;
    }
}

TEST(BackgammonSelfPlayTest, TheBotsLevelMatters) {
    // Against the same user seat (the move-scoring search) the board-scoring level 3 wins more
    // matches than the random level 1.
    int wins[4] = {0, 0, 0, 0};
    // The level is the index into wins, so slots 0 and 2 stay zero.
    for (int level : {1, 3}) {
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            const auto report = play(level, seed, -1, false);
            ASSERT_TRUE(report.finished) << describe(report);
            // A win for the bot ends with 15 as the last argument: "endGameBackgammon(7,15)"
            // counts, "endGameBackgammon(15,7)" does not.
            if (report.result.find("endGameBackgammon(") != std::string::npos &&
                report.result.find(",15)") != std::string::npos)
                ++wins[level];
        }
    }
    // Strictly more over the same 20 seeds; a tie fails.
    EXPECT_GT(wins[3], wins[1]);
}

}  // namespace

}  // namespace zt::test
