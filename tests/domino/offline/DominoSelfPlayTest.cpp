/*
 * Plays whole domino games through the self-play harness and judges them by the report it hands
 * back. Each case fills a config, play() runs it from a seed, and the tests then read whether the
 * game finished, which violations were collected and what the result text says. The games share no
 * state, so any seed can be rerun alone. One test instead looks up the registry entry that makes
 * these games available to the self-play command.
 */
#include <gtest/gtest.h>

#include "DominoSelfPlay.h"
#include "support/SelfPlayRegistry.h"

using namespace zt;
using namespace zt::test;

namespace {

const char* const GAME_TYPES[] = {"DOMINO", "DOMINODRAW", "DOMINOMANO"};

// Puts the result first and each violation on its own indented line, so a failed expectation shows
// the whole story of the game.
std::string describe(const SelfPlayReport& r) {
    std::string out = r.result;
    for (const auto& v : r.violations) out += "\n  " + v;
    return out;
}

// A fresh game is built for each call, so nothing carries over between runs. The default saveAt of
// -1 is what the uninterrupted runs use.
SelfPlayReport play(const DominoSelfPlayConfig& config, uint32_t seed, int64_t saveAt = -1) {
    DominoSelfPlay game(config);
    SelfPlayOptions options;
    options.seed = seed;
    options.saveAtStep = saveAt;
    return runSelfPlay(game, options);
}

}  // namespace

TEST(DominoSelfPlayTest, EveryVariantAndLevelPlaysToTheEndWithinTheRules) {
    for (const char* type : GAME_TYPES)
        for (int level = 1; level <= 3; ++level)
            for (uint32_t seed = 1; seed <= 15; ++seed) {
                DominoSelfPlayConfig config;
                config.gameType = type;
                config.level = level;
                // Seeds 4, 8 and 12 play to 100 points and the other twelve to 50, so both targets
                // meet each variant and level.
                config.target = seed % 4 == 0 ? 100 : 50;
                // Adding the level gives each level its own deals: seed 1 runs as 7920, 7921 and
                // 7922.
                const auto report = play(config, seed * 7919 + static_cast<uint32_t>(level));
                EXPECT_TRUE(report.finished) << type << " level " << level << " seed " << seed;
                EXPECT_TRUE(report.violations.empty())
                    << type << " level " << level << " seed " << seed << ": " << describe(report);
                EXPECT_GT(report.decisions, 0u);
            }
}

TEST(DominoSelfPlayTest, TutorialDealsPlayToTheEndWithinTheRules) {
    for (const char* type : GAME_TYPES)
        for (uint32_t seed = 1; seed <= 3; ++seed) {
            DominoSelfPlayConfig config;
            config.gameType = type;
            config.tutorial = true;
            const auto report = play(config, seed * 104729);
            EXPECT_TRUE(report.finished) << type;
            EXPECT_TRUE(report.violations.empty()) << type << ": " << describe(report);
        }
}

TEST(DominoSelfPlayTest, AGameSavedAnywhereEndsAsThePlayedThroughOne) {
    for (const char* type : GAME_TYPES)
        for (uint32_t seed = 1; seed <= 4; ++seed) {
            DominoSelfPlayConfig config;
            config.gameType = type;
            // Seeds 1 to 4 give levels 2, 3, 1 and 2, so the saves meet all three levels.
            config.level = 1 + static_cast<int>(seed % 3);
            const uint32_t s = seed * 65537;
            const auto through = play(config, s);
            // The save points below are fractions of this run's step count, so they mean something
            // only if it reached its end.
            ASSERT_TRUE(through.finished) << describe(through);
            for (int64_t at :
                 {int64_t{1}, int64_t{3}, through.steps / 5, through.steps / 2, through.steps - 2}) {
                const auto saved = play(config, s, at);
                EXPECT_TRUE(saved.violations.empty())
                    << type << " saved at " << at << ": " << describe(saved);
                // Equal results show that the restored game went on with the same random draws and
                // scores as the uninterrupted one.
                EXPECT_EQ(saved.result, through.result) << type << " seed " << seed << " saved at " << at;
            }
        }
}

TEST(DominoSelfPlayTest, TheSelfPlayCommandKnowsTheDominoes) {
    const auto* entry = SelfPlayRegistry::forFamily("domino");
    ASSERT_NE(entry, nullptr);
    // Comparing pointers proves that the three keys lead to the one registered domino entry, not
    // to equal copies.
    for (const char* type : GAME_TYPES) EXPECT_EQ(SelfPlayRegistry::forKey(type), entry) << type;
}

TEST(DominoSelfPlayTest, TheChosenLevelMatters) {
    // The user's seat plays its first legal tile; stronger opponents beat it more often.
    const auto losses = [](int level) {
        int lost = 0;
        for (uint32_t seed = 1; seed <= 150; ++seed) {
            DominoSelfPlayConfig config;
            config.gameType = "DOMINOMANO";
            config.level = level;
            config.probes = false;
            const auto report = play(config, seed);
            lost += report.result.find("iLost") != std::string::npos ? 1 : 0;
        }
        return lost;
    };
    // Both levels play the same 150 seeds, and the margin keeps a small chance difference from
    // passing: with 60 losses at level 1, level 3 needs at least 76.
    EXPECT_GT(losses(3), losses(1) + 15);
}
