/*
 * Plays whole matches through the self-play harness and judges them by the report it returns.
 * play() builds a new harness for each match, so a run depends on its configuration, seed and save
 * step. The tests check that matches end without violations, that a save changes nothing in the
 * outcome, and that the stronger level wins more often.
 */
#include <gtest/gtest.h>

#include "SuecaSelfPlay.h"
#include "support/SelfPlayRegistry.h"

namespace zt::test {

namespace {

std::string describe(const SelfPlayReport& r) {
    std::string out = r.result;
    for (const auto& v : r.violations) out += "\n  " + v;
    return out;
}

// The default saveAt of -1 names no step, so the match is played through without a save.
SelfPlayReport play(const SuecaSelfPlayConfig& config, uint32_t seed, int64_t saveAt = -1) {
    SuecaSelfPlay game(config);
    SelfPlayOptions options;
    options.seed = seed;
    options.saveAtStep = saveAt;
    return runSelfPlay(game, options);
}

}  // namespace

TEST(SuecaSelfPlayTest, EveryLevelPlaysToTheEndWithinTheRules) {
    for (int level = 1; level <= 3; ++level)
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            SuecaSelfPlayConfig config;
            config.level = level;
            // The factor keeps the seeds of all 60 runs apart: seed 2 at level 3 gives 15841, and
            // no two pairs meet.
            const auto report = play(config, seed * 7919 + static_cast<uint32_t>(level));
            EXPECT_TRUE(report.finished) << "level " << level << " seed " << seed << ": " << describe(report);
            EXPECT_TRUE(report.violations.empty())
                << "level " << level << " seed " << seed << ": " << describe(report);
            // Without a decision made, the checks above would have proved little.
            EXPECT_GT(report.decisions, 0u);
        }
}

TEST(SuecaSelfPlayTest, ASaveAtAnyStepPlaysOnAsTheMatchWouldHave) {
    for (uint32_t seed : {3u, 17u}) {
        SuecaSelfPlayConfig config;
        config.level = 3;
        // With no wrong cards sent, the two runs differ only in the save.
        config.probes = false;
        const auto through = play(config, seed);
        ASSERT_TRUE(through.finished);
        // Steps 1, 8, 15 and so on, each in a match of its own.
        for (int64_t step = 1; step < through.steps; step += 7) {
            const auto saved = play(config, seed, step);
            EXPECT_TRUE(saved.violations.empty())
                << "seed " << seed << " saved at " << step << ": " << describe(saved);
            // The result lists every hand's points, so a difference in any hand shows, not just
            // one in the final totals.
            EXPECT_EQ(saved.result, through.result) << "seed " << seed << " saved at " << step;
        }
    }
}

TEST(SuecaSelfPlayTest, TheHardLevelBeatsTheEasyOne) {
    // The user's side (SOUTH's seat at level 3 and NORTH's bot) against easy bots, and the other way round.
    int hardWins = 0, easyWins = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SuecaSelfPlayConfig strong;
        strong.level = 1;
        strong.userLevel = 3;
        SuecaSelfPlay a(strong);
        SelfPlayOptions options;
        options.seed = seed;
        runSelfPlay(a, options);
        if (a.total(1) >= SuecaSystem::MATCH_GAME_POINTS) ++hardWins;
        SuecaSelfPlayConfig weak;
        weak.level = 3;
        weak.userLevel = 1;
        SuecaSelfPlay b(weak);
        runSelfPlay(b, options);
        if (b.total(1) >= SuecaSystem::MATCH_GAME_POINTS) ++easyWins;
    }
    // Both counts are wins of team 1 over the same 40 seeds, so only its strength relative to the
    // bots differs.
    EXPECT_GT(hardWins, easyWins);
}

TEST(SuecaSelfPlayTest, TheFamilyIsRegistered) {
    const auto* entry = SelfPlayRegistry::forKey("SUECA");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->family, "sueca");
}

}  // namespace zt::test
