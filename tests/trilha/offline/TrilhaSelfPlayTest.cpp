// Trilha played by the bot in both seats through the controller's calls, from seeds: every level to an
// end by the rules with the checks of every step, the levels against each other, and a game saved
// anywhere ending as the played-through one.
#include <gtest/gtest.h>

#include "TrilhaSelfPlay.h"
#include "support/SelfPlayRegistry.h"

namespace zt::test {
namespace {

std::string describeTrilha(const SelfPlayReport& r) {
    std::string out = r.result;
    for (size_t i = 0; i < r.violations.size() && i < 5; ++i) out += "\n  " + r.violations[i];
    return out;
}

SelfPlayReport playTrilha(int level, uint32_t seed, int64_t saveAt = -1, int userLevel = 0) {
    TrilhaSelfPlayConfig config;
    config.level = level;
    config.userLevel = userLevel;
    TrilhaSelfPlay game(config);
    SelfPlayOptions options;
    options.seed = seed;
    options.saveAtStep = saveAt;
    return runSelfPlay(game, options);
}

TEST(TrilhaSelfPlayTest, IsRegisteredForItsKey) {
    const SelfPlayEntry* entry = SelfPlayRegistry::forFamily("trilha");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(SelfPlayRegistry::forKey("TRILHA"), entry);
}

TEST(TrilhaSelfPlayTest, EveryLevelPlaysToARuleEndFromEitherStart) {
    for (int level = 1; level <= 2; ++level)
        for (uint32_t seed = 1; seed <= 4; ++seed) {
            const auto report = playTrilha(level, seed * 7919 + uint32_t(level));
            EXPECT_TRUE(report.finished) << "level " << level << " seed " << seed;
            EXPECT_TRUE(report.violations.empty())
                << "level " << level << " seed " << seed << ": " << describeTrilha(report);
        }
}

TEST(TrilhaSelfPlayTest, TheHardBotPlaysToAnEndAgainstAMediumPlayer) {
    const auto report = playTrilha(3, 31, -1, 2);
    EXPECT_TRUE(report.finished);
    EXPECT_TRUE(report.violations.empty()) << describeTrilha(report);
}

TEST(TrilhaSelfPlayTest, AGameSavedAnywhereEndsAsThePlayedThroughOne) {
    for (uint32_t seed = 1; seed <= 2; ++seed) {
        const auto through = playTrilha(2, seed * 65537);
        ASSERT_TRUE(through.finished);
        for (int64_t at : {int64_t(3), through.steps / 2, through.steps - 2}) {
            const auto saved = playTrilha(2, seed * 65537, at);
            EXPECT_TRUE(saved.violations.empty()) << "saved at " << at << ": " << describeTrilha(saved);
            EXPECT_EQ(saved.result, through.result) << "saved at " << at;
        }
    }
}

}  // namespace
}  // namespace zt::test
