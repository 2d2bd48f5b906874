#include <gtest/gtest.h>

#include "ChessSelfPlay.h"
#include "support/SelfPlayRegistry.h"

namespace zt::test {
namespace {

std::string describe(const SelfPlayReport& r) {
    std::string out = r.result;
    for (const auto& v : r.violations) out += "\n  " + v;
    return out;
}

SelfPlayReport playChess(int level, uint32_t seed, int64_t saveAt = -1) {
    ChessSelfPlayConfig config;
    config.level = level;
    ChessSelfPlay game(config);
    SelfPlayOptions options;
    options.seed = seed;
    options.saveAtStep = saveAt;
    return runSelfPlay(game, options);
}

TEST(ChessSelfPlayTest, IsRegisteredForItsKey) {
    const SelfPlayEntry* entry = SelfPlayRegistry::forFamily("chess");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(SelfPlayRegistry::forKey("CHESS"), entry);
}

TEST(ChessSelfPlayTest, EveryLevelPlaysToARuleEndInBothColours) {
    for (int level = 1; level <= 3; ++level)
        for (uint32_t seed = 1; seed <= 4; ++seed) {
            const auto report = playChess(level, seed * 7919 + uint32_t(level));
            EXPECT_TRUE(report.finished) << "level " << level << " seed " << seed;
            EXPECT_TRUE(report.violations.empty())
                << "level " << level << " seed " << seed << ": " << describe(report);
            EXPECT_GT(report.decisions, 0u);
        }
}

TEST(ChessSelfPlayTest, AGameSavedAnywhereEndsAsThePlayedThroughOne) {
    for (uint32_t seed = 1; seed <= 3; ++seed) {
        const int level = 1 + int(seed % 3);
        const auto through = playChess(level, seed * 65537);
        ASSERT_TRUE(through.finished);
        for (int64_t at : {int64_t(3), through.steps / 3, through.steps / 2, through.steps - 2}) {
            const auto saved = playChess(level, seed * 65537, at);
            EXPECT_TRUE(saved.violations.empty()) << "saved at " << at << ": " << describe(saved);
            EXPECT_EQ(saved.result, through.result) << "saved at " << at;
        }
    }
}

}  // namespace
}  // namespace zt::test
