// Bots in every seat over many seeds, the rules checked after every step; saved anywhere, the same game.

#include <gtest/gtest.h>

#include "ScopaSelfPlay.h"

namespace zt::test {
namespace {

struct Variant {
    const char* gameType;
    bool mano;
    int limit;
};

// The third variant, with a limit of 1, covers a game that ends after a single hand.
const std::vector<Variant> variants = {
    {"SCOPA", false, 11}, {"SCOPA", true, 11}, {"SCOPA", false, 1}, {"SCOPONE", false, 16}};

// Four variants, three levels and six seeds make 72 games.
TEST(ScopaSelfPlay, EveryTypeAndLevelPlaysToTheEndWithTheRulesKept) {
    for (const auto& v : variants)
        for (int level : {1, 2, 3})
            for (uint32_t seed = 1; seed <= 6; ++seed) {
                SCOPED_TRACE(std::string(v.gameType) + (v.mano ? " mano" : "") + " level " +
                             std::to_string(level) + " seed " + std::to_string(seed));
                // The values fill the config in the order its fields are declared. Those left out
                // keep their defaults, so the wrong calls are sent and the user's seat plays at
                // the bots' level.
                ScopaSelfPlay game({v.gameType, level, v.mano, v.limit});
                SelfPlayOptions options;
                options.seed = seed;
                const auto report = runSelfPlay(game, options);
                EXPECT_TRUE(report.finished);
                EXPECT_TRUE(report.violations.empty())
                    << (report.violations.empty() ? "" : report.violations[0]);
            }
}

TEST(ScopaSelfPlay, ASaveAnywhereGivesTheSameGame) {
    for (const auto& v : variants) {
        SCOPED_TRACE(std::string(v.gameType) + (v.mano ? " mano" : ""));
        ScopaSelfPlay through({v.gameType, 2, v.mano, v.limit});
        SelfPlayOptions options;
        options.seed = 5;
        const auto played = runSelfPlay(through, options);
        // The save points below are worked out from this run's steps, so there is no use going on
        // without a finished game.
        ASSERT_TRUE(played.finished);
        // Near the start, at a third, at half and just before the end: a run of 300 steps is saved
        // at steps 3, 100, 150 and 295.
        for (int64_t step : {int64_t{3}, played.steps / 3, played.steps / 2, played.steps - 5}) {
            ScopaSelfPlay saved({v.gameType, 2, v.mano, v.limit});
            options.saveAtStep = step;
            const auto report = runSelfPlay(saved, options);
            EXPECT_TRUE(report.finished) << "saved at step " << step;
            EXPECT_TRUE(report.violations.empty()) << (report.violations.empty() ? "" : report.violations[0]);
            // The result holds the points of each hand as well as the end, so a game that strays
            // after the restore shows even if the same side wins.
            EXPECT_EQ(report.result, played.result) << "saved at step " << step;
        }
    }
}

TEST(ScopaSelfPlay, AHigherLevelWinsMorePoints) {
    // One against one, the user's seat played at one level and the engine's bot at another: over many
    // single hands the stronger side takes more of the points.
    const auto points = [](int userLevel, int botLevel) {
        int south = 0;
        int north = 0;
        for (uint32_t seed = 1; seed <= 150; ++seed) {
            // One against one for a single hand, so each seed adds one hand's points to either
            // side.
            ScopaSelfPlayConfig config{"SCOPA", botLevel, true, 1};
            config.userLevel = userLevel;
            // The wrong calls have no part in a comparison of strength.
            config.probes = false;
            ScopaSelfPlay game(config);
            SelfPlayOptions options;
            options.seed = seed;
            runSelfPlay(game, options);
            south += game.engine()->matchPoints1.at("TOTAL");
            north += game.engine()->matchPoints2.at("TOTAL");
        }
        return south - north;
    };
    // The first two checks swap the levels between the seats. An advantage of the seat itself
    // could explain one of them, but not both.
    EXPECT_GT(points(3, 1), 0);
    EXPECT_LT(points(1, 3), 0);
    EXPECT_GT(points(2, 1), 0);
}

TEST(ScopaSelfPlay, TheTutorialGameIsPlayedAtTheEasyLevel) {
    ScopaSelfPlayConfig config;
    config.tutorial = true;
    config.level = 3;
    ScopaSelfPlay game(config);
    const auto report = runSelfPlay(game, SelfPlayOptions{});
    EXPECT_TRUE(report.finished);
    // Level 3 is what the dialog would have answered, so a 1 here shows that the tutorial set the
    // level. The user's seat still plays at 3.
    EXPECT_EQ(game.engine()->botLevel, 1);
}

}  // namespace
}  // namespace zt::test
