// Whole games of every rummy variant and level, bots everywhere, checked after every step.
#include <gtest/gtest.h>

#include "CachetaSelfPlay.h"
#include "support/SelfPlayOnWorker.h"

namespace zt::test {
namespace {

std::string describe(const SelfPlayReport& r) {
    std::string out = r.result;
    for (const auto& v : r.violations) out += "\n  " + v;
    return out;
}

SelfPlayReport playOne(const CachetaSelfPlayConfig& config, uint32_t seed, int64_t saveAt = -1) {
    CachetaSelfPlay game(config);
    SelfPlayOptions options;
    options.seed = seed;
    options.saveAtStep = saveAt;
    return runSelfPlay(game, options);
}

const char* const kRummyTypes[] = {"CACHETA", "PIFPAF", "CHINCHON", "GINRUMMY"};

TEST(CachetaSelfPlayTest, EveryVariantAndLevelPlaysToTheEndWithinTheRules) {
    for (const char* type : kRummyTypes)
        for (int level = 1; level <= 3; ++level)
            for (uint32_t seed = 1; seed <= 4; ++seed) {
                CachetaSelfPlayConfig config;
                config.gameType = type;
                config.level = level;
                const auto report = playOne(config, seed * 7919 + static_cast<uint32_t>(level));
                EXPECT_TRUE(report.finished) << type << " level " << level << " seed " << seed;
                EXPECT_TRUE(report.violations.empty())
                    << type << " level " << level << " seed " << seed << ": " << describe(report);
                EXPECT_GT(report.decisions, 0u);
            }
}

TEST(CachetaSelfPlayTest, TheBotsSearchOnTheAppsWorkerAndPlayAsInPlace) {
    for (const char* type : kRummyTypes) {
        SCOPED_TRACE(type);
        const SelfPlayMatch play = [type](int level, uint32_t seed, int64_t saveAt) {
            CachetaSelfPlayConfig config;
            config.gameType = type;
            config.level = level;
            return playOne(config, seed, saveAt);
        };
        expectSameMatchOnTheWorker(play, 2, 5);
    }
}

TEST(CachetaSelfPlayTest, TheBotLevelMatters) {
    // The same plain player at the user's seat wins more games against easy bots than against hard ones.
    for (const char* type : kRummyTypes) {
        int won[4] = {0, 0, 0, 0};
        for (int level : {1, 3})
            for (uint32_t seed = 1; seed <= 12; ++seed) {
                CachetaSelfPlayConfig config;
                config.gameType = type;
                config.level = level;
                config.probes = false;
                const auto report = playOne(config, seed);
                if (report.result.find("iWon") != std::string::npos) ++won[level];
            }
        EXPECT_GT(won[1], won[3]) << type;
    }
}

TEST(CachetaSelfPlayTest, TutorialsPlayToTheEnd) {
    for (const char* type : kRummyTypes) {
        CachetaSelfPlayConfig config;
        config.gameType = type;
        config.tutorial = true;
        const auto report = playOne(config, 3);
        EXPECT_TRUE(report.finished) << type;
        EXPECT_TRUE(report.violations.empty()) << type << ": " << describe(report);
    }
}

TEST(CachetaSelfPlayTest, ASavedGamePlaysOnAsItWouldHave) {
    // Saved all along the game (during disputes, between a discard and the next turn, at ends of
    // matches), restored and played on within the rules: the same game, but where the save fell
    // between a seat's discard and the passing of its turn, which that seat then plays again.
    for (const char* type : kRummyTypes) {
        CachetaSelfPlayConfig config;
        config.gameType = type;
        const auto straight = playOne(config, 11);
        const int64_t stride = std::string(type) == "CACHETA" ? 37 : 9;
        for (int64_t at = 3; at < straight.steps; at += stride) {
            CachetaSelfPlay game(config);
            SelfPlayOptions options;
            options.seed = 11;
            options.saveAtStep = at;
            const auto saved = runSelfPlay(game, options);
            EXPECT_TRUE(saved.finished) << type << " saved at " << at;
            EXPECT_TRUE(saved.violations.empty()) << type << " saved at " << at << ": " << describe(saved);
            if (game.restoreKeepsRoad()) {
                EXPECT_EQ(saved.result, straight.result) << type << " saved at " << at;
            }
        }
    }
}

}  // namespace
}  // namespace zt::test
