// The solitaire engine in the self-play harness: many deals of every game key, played by the
// tip-order user and by the random legal-move user, and saved and restored along the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "SolitaireSelfPlay.h"
#include "support/SelfPlayOnWorker.h"

namespace zt::test {

namespace {

// Plays 3 keys with 2 kinds of user over 15 seeds, 90 games in all. Each must finish without a
// broken rule; wins are counted per key and user.
TEST(SolitaireSelfPlayTest, EveryKeyPlaysToItsEndWithinTheRules) {
    for (const char* key : {"SOLITAIRE1", "SOLITAIRE3", "SOLITAIRE"}) {
        for (bool legal : {false, true}) {
            int won = 0;
            // The first deal of each seed: the seeds try many deals (the duels' easy ones too).
            std::vector<SolitaireDeal> firstDeals;
            for (uint32_t seed = 1; seed <= 15; ++seed) {
                SolitaireSelfPlayConfig config;
                config.gameType = key;
                config.legal = legal;
                config.watch = [&firstDeals, seed](const SolitaireDeal& deal, int) {
                    // The watcher sees many positions of a game but keeps one per seed. For seed 1
                    // the list is empty and 0 < 1 stores the deal; from then on 1 < 1 is false
                    // until seed 2 begins.
                    if (firstDeals.size() < seed) firstDeals.push_back(deal);
                };
                SolitaireSelfPlay game(config);
                SelfPlayOptions options;
                options.seed = seed;
                const auto report = runSelfPlay(game, options);
                EXPECT_TRUE(report.finished) << key << " seed " << seed;
                // The message is built only when the check fails, so front() has a violation to
                // read.
                EXPECT_TRUE(report.violations.empty()) << key << (legal ? " legal" : "") << " seed " << seed
                                                       << ": " << report.violations.front();
                won += report.result == "won" ? 1 : 0;
            }
            // A deal counts when no earlier one equals it: the deals A, B, A give 2.
            size_t distinct = 0;
            for (size_t i = 0; i < firstDeals.size(); ++i)
                distinct += std::none_of(firstDeals.begin(), firstDeals.begin() + static_cast<long>(i),
                                         [&](const SolitaireDeal& d) { return d == firstDeals[i]; });
            EXPECT_GE(distinct, 10u) << key << ": the seeds drew " << distinct << " deals of 15";
            // The tip's order with the unlock wins deals of every key.
            if (!legal) {
                // Only the tip-order user has to win; the random user may lose every deal.
                EXPECT_GT(won, 0) << key;
            }
            std::printf("%s%s: %d of 15 won\n", key, legal ? " (legal moves)" : "", won);
        }
    }
}

// The same match is played with the lock checks in place and on the worker, and both runs must
// agree.
TEST(SolitaireSelfPlayTest, TheLockChecksRunOnTheAppsWorkerAndPlayAsInPlace) {
    for (const char* key : {"SOLITAIRE1", "SOLITAIRE3", "SOLITAIRE"}) {
        SCOPED_TRACE(key);
        // Every call builds its own game, so runs share no engine or store through this lambda.
        // The first argument is not used.
        const SelfPlayMatch play = [key](int, uint32_t seed, int64_t saveAt) {
            SolitaireSelfPlayConfig config;
            config.gameType = key;
            SolitaireSelfPlay game(config);
            SelfPlayOptions options;
            options.seed = seed;
            options.saveAtStep = saveAt;
            return runSelfPlay(game, options);
        };
        expectSameMatchOnTheWorker(play, 1, 4);
    }
}

TEST(SolitaireSelfPlayTest, ADealSavedAtAnyStepEndsAsThePlayedThroughOne) {
    for (const char* key : {"SOLITAIRE1", "SOLITAIRE3", "SOLITAIRE"}) {
        SolitaireSelfPlayConfig config;
        config.gameType = key;
        SolitaireSelfPlay through(config);
        SelfPlayOptions options;
        options.seed = 4;
        const auto played = runSelfPlay(through, options);
        // An unfinished game gives no end to compare with, so the test stops here.
        ASSERT_TRUE(played.finished) << key;
        // Saves fall early, at a third, at half and just before the end: a game of 300 steps is
        // saved at 3, 100, 150 and 295.
        for (int64_t at : {int64_t{3}, played.steps / 3, played.steps / 2, played.steps - 5}) {
            // A used game cannot be replayed, so each save point gets a new one with the same seed
            // and settings.
            SolitaireSelfPlay game(config);
            options.saveAtStep = at;
            const auto report = runSelfPlay(game, options);
            EXPECT_TRUE(report.violations.empty())
                << key << " saved at " << at << ": "
                << (report.violations.empty() ? "" : report.violations.front());
            EXPECT_EQ(report.result, played.result) << key << " saved at " << at;
        }
    }
}

}  // namespace

}  // namespace zt::test
