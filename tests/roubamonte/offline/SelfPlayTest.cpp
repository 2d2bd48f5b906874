// Bots in every seat over many seeds, the rules checked after every step; saved anywhere, the same match.

#include <gtest/gtest.h>

#include "RoubamonteSelfPlay.h"

namespace zt::test {
namespace {

// Thirty matches, ten seeds at each of three levels, with the wrong plays sent as well. Each has
// its own game object, because the play count and the outcome are kept in it and never set back.
TEST(RoubamonteSelfPlay, EveryLevelPlaysToTheEndWithTheRulesKept) {
    for (int level : {1, 2, 3})
        for (uint32_t seed = 1; seed <= 10; ++seed) {
            SCOPED_TRACE("level " + std::to_string(level) + " seed " + std::to_string(seed));
            RoubamonteSelfPlay game({level, true});
            SelfPlayOptions options;
            options.seed = seed;
            const auto report = runSelfPlay(game, options);
            EXPECT_TRUE(report.finished);
            EXPECT_TRUE(report.violations.empty()) << (report.violations.empty() ? "" : report.violations[0]);
        }
}

// Plays one match without saving as the reference, then repeats it with the same seed and a save
// at one step. The result holds the play count, the outcome and the points.
TEST(RoubamonteSelfPlay, ASaveAnywhereGivesTheSameMatch) {
    RoubamonteSelfPlay through({2, true});
    SelfPlayOptions options;
    options.seed = 4;
    const auto played = runSelfPlay(through, options);
    ASSERT_TRUE(played.finished);
    // The later steps are taken from the reference's length: a run of 300 steps is saved at 1, 2,
    // 100, 150 and 297.
    for (int64_t step : {int64_t{1}, int64_t{2}, played.steps / 3, played.steps / 2, played.steps - 3}) {
        RoubamonteSelfPlay saved({2, true});
        options.saveAtStep = step;
        const auto report = runSelfPlay(saved, options);
        EXPECT_TRUE(report.violations.empty()) << (report.violations.empty() ? "" : report.violations[0]);
        EXPECT_EQ(report.result, played.result) << "saved at step " << step;
    }
}

}  // namespace
}  // namespace zt::test
