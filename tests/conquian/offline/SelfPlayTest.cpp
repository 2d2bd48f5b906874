// Bots in the two bot seats and a plain player in the user's, over many seeds, the rules checked after
// every step; saved anywhere, the same game.

#include <gtest/gtest.h>

#include "ConquianSelfPlay.h"

namespace zt::test {
namespace {

TEST(ConquianSelfPlay, EveryLevelPlaysToTheEndWithTheRulesKept) {
    for (bool testDeal : {false, true})
        for (int level : {1, 2, 3})
            for (uint32_t seed = 1; seed <= (testDeal ? 2u : 12u); ++seed) {
                SCOPED_TRACE("level " + std::to_string(level) + " seed " + std::to_string(seed) +
                             (testDeal ? " test deal" : ""));
                ConquianSelfPlay game({level, true, testDeal});
                SelfPlayOptions options;
                options.seed = seed;
                const auto report = runSelfPlay(game, options);
                EXPECT_TRUE(report.finished);
                EXPECT_TRUE(report.violations.empty())
                    << (report.violations.empty() ? "" : report.violations[0]);
            }
}

TEST(ConquianSelfPlay, ASaveAnywhereGivesTheSameGame) {
    for (int level : {1, 2, 3}) {
        SCOPED_TRACE("level " + std::to_string(level));
        ConquianSelfPlay through({level});
        SelfPlayOptions options;
        options.seed = 11;
        const auto played = runSelfPlay(through, options);
        ASSERT_TRUE(played.finished);
        for (int64_t step = 1; step < played.steps; step += 3) {
            ConquianSelfPlay saved({level});
            options.saveAtStep = step;
            const auto report = runSelfPlay(saved, options);
            EXPECT_TRUE(report.finished) << "saved at step " << step;
            EXPECT_TRUE(report.violations.empty()) << (report.violations.empty() ? "" : report.violations[0]);
            EXPECT_EQ(report.result, played.result) << "saved at step " << step;
        }
    }
}

TEST(ConquianSelfPlay, AHigherLevelWinsMoreGames) {
    // The same plain player in the user's seat over the same deals: the harder the bots, the more
    // often one of them goes out or wins on the empty deck.
    const auto botWins = [](int level) {
        int wins = 0;
        for (uint32_t seed = 1; seed <= 120; ++seed) {
            ConquianSelfPlay game({level, false});
            SelfPlayOptions options;
            options.seed = seed;
            runSelfPlay(game, options);
            const auto& w = game.engine()->winner;
            if (w == "EAST" || w == "NORTH") ++wins;
        }
        return wins;
    };
    const int easy = botWins(1);
    const int hard = botWins(3);
    EXPECT_GT(hard, easy);
}

TEST(ConquianSelfPlay, TheTutorialGameIsPlayedAtTheEasyLevelWithItsDeal) {
    ConquianSelfPlayConfig config;
    config.level = 3;
    config.tutorial = true;
    ConquianSelfPlay game(config);
    const auto report = runSelfPlay(game, SelfPlayOptions{});
    EXPECT_TRUE(report.finished);
    EXPECT_TRUE(report.violations.empty()) << (report.violations.empty() ? "" : report.violations[0]);
    EXPECT_EQ(game.engine()->botLevel, 1);
    EXPECT_EQ(game.table().last("moveCardFromDeckToTrash").method.empty(), false);
    // The tutorial's exchange: "EAST" and "NORTH" give their fixed cards.
    const auto given = game.table().all("cambiarChangeCards");
    ASSERT_GE(given.size(), 2u);
    EXPECT_EQ(given[0].args.at(0).toText(), "p07a07");
    EXPECT_EQ(given[1].args.at(0).toText(), "e05a05");
}

}  // namespace
}  // namespace zt::test
