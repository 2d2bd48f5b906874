// Bots in the three bot seats and a plain player in the user's, over many seeds on both boards, the
// rules checked after every step; saved anywhere, the same game.

#include <gtest/gtest.h>

#include "ParchisSelfPlay.h"

namespace zt::test {
namespace {

TEST(ParchisSelfPlayTest, EveryLevelPlaysBothBoardsToTheEndWithTheRulesKept) {
    for (const char* game : {"PARCHIS", "LUDO"})
        for (int level : {1, 2, 3})
            for (uint32_t seed = 1; seed <= 6; ++seed) {
                SCOPED_TRACE(std::string(game) + " level " + std::to_string(level) + " seed " +
                             std::to_string(seed));
                ParchisSelfPlay match({game, level, true});
                SelfPlayOptions options;
                options.seed = seed;
                const auto report = runSelfPlay(match, options);
                EXPECT_TRUE(report.finished);
                EXPECT_TRUE(report.violations.empty())
                    << (report.violations.empty() ? "" : report.violations[0]);
                EXPECT_GT(report.decisions, 0u);
            }
}

TEST(ParchisSelfPlayTest, ASaveAnywhereGivesTheSameGame) {
    for (const char* game : {"PARCHIS", "LUDO"}) {
        SCOPED_TRACE(game);
        ParchisSelfPlay through({game, 2});
        SelfPlayOptions options;
        options.seed = 7;
        const auto played = runSelfPlay(through, options);
        ASSERT_TRUE(played.finished);
        for (int64_t step = 1; step < played.steps; step += played.steps / 12 + 1) {
            ParchisSelfPlay saved({game, 2});
            options.saveAtStep = step;
            const auto report = runSelfPlay(saved, options);
            EXPECT_TRUE(report.finished) << "saved at step " << step;
            EXPECT_TRUE(report.violations.empty()) << (report.violations.empty() ? "" : report.violations[0]);
            EXPECT_EQ(report.result, played.result) << "saved at step " << step;
        }
    }
}

TEST(ParchisSelfPlayTest, TheHardBotsFinishFirstMoreOftenThanTheEasyOnes) {
    // The same plain player in the user's seat: the harder the bots, the more often one of them wins.
    const auto botWins = [](const char* game, int level) {
        int wins = 0;
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            ParchisSelfPlay match({game, level, false});
            SelfPlayOptions options;
            options.seed = seed;
            runSelfPlay(match, options);
            if (match.referee()->over() && match.referee()->currentPlayerIndex != 0) ++wins;
        }
        return wins;
    };
    for (const char* game : {"PARCHIS", "LUDO"}) EXPECT_GE(botWins(game, 3), botWins(game, 1)) << game;
}

}  // namespace
}  // namespace zt::test
