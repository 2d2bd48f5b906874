// Checkers played by bots in both seats through the controller's calls, from seeds: every level
// to an end by the rules with the checks of every step, the levels against each other, and a game
// saved anywhere ending as the played-through one.
#include <gtest/gtest.h>

#include "DamasSelfPlay.h"
#include "support/SelfPlayRegistry.h"

namespace zt::test {
namespace {

std::string describeDamas(const SelfPlayReport& r) {
    std::string out = r.result.substr(0, 40);
    for (const auto& v : r.violations) out += "\n  " + v;
    return out;
}

SelfPlayReport playDamas(int level, uint32_t seed, int64_t saveAt = -1) {
    DamasSelfPlayConfig config;
    config.level = level;
    DamasSelfPlay game(config);
    SelfPlayOptions options;
    options.seed = seed;
    options.saveAtStep = saveAt;
    return runSelfPlay(game, options);
}

TEST(DamasSelfPlayTest, IsRegisteredForItsKey) {
    const SelfPlayEntry* entry = SelfPlayRegistry::forFamily("damas");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(SelfPlayRegistry::forKey("DAMAS"), entry);
}

TEST(DamasSelfPlayTest, EveryLevelPlaysToARuleEndInBothColours) {
    for (int level = 1; level <= 3; ++level)
        for (uint32_t seed = 1; seed <= 4; ++seed) {
            const auto report = playDamas(level, seed * 7919 + uint32_t(level));
            EXPECT_TRUE(report.finished) << "level " << level << " seed " << seed;
            EXPECT_TRUE(report.violations.empty())
                << "level " << level << " seed " << seed << ": " << describeDamas(report);
        }
}

TEST(DamasSelfPlayTest, TheHardBotBeatsAnEasyPlayerMoreOftenThanItLoses) {
    int botWins = 0, userWins = 0;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        DamasSelfPlayConfig config;
        config.level = 3;
        config.userLevel = 1;
        config.probes = false;
        DamasSelfPlay game(config);
        SelfPlayOptions options;
        options.seed = seed * 104729;
        const auto report = runSelfPlay(game, options);
        ASSERT_TRUE(report.finished) << seed;
        if (report.result.rfind("MATE bot", 0) == 0) ++botWins;
        if (report.result.rfind("MATE player", 0) == 0) ++userWins;
    }
    EXPECT_GT(botWins, userWins) << botWins << " to " << userWins;
}

TEST(DamasSelfPlayTest, AGameSavedAnywhereEndsAsThePlayedThroughOne) {
    for (uint32_t seed = 1; seed <= 3; ++seed) {
        const int level = 1 + int(seed % 3);
        const auto through = playDamas(level, seed * 65537);
        ASSERT_TRUE(through.finished);
        for (int64_t at : {int64_t(3), through.steps / 3, through.steps / 2, through.steps - 2}) {
            const auto saved = playDamas(level, seed * 65537, at);
            EXPECT_TRUE(saved.violations.empty()) << "saved at " << at << ": " << describeDamas(saved);
            EXPECT_EQ(saved.result, through.result) << "saved at " << at;
        }
    }
}

}  // namespace
}  // namespace zt::test
