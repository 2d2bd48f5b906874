// Checkers played by bots in both seats through the controller's calls, from seeds: every level
// to an end by the rules with the checks of every step, the levels against each other, and a game
// saved anywhere ending as the played-through one.
#include <gtest/gtest.h>

#include "DamasSelfPlay.h"
#include "support/SelfPlayCases.h"
#include "support/SelfPlayOnWorker.h"

namespace zt::test {
namespace {

SelfPlayReport playDamas(int level, uint32_t seed, int64_t saveAt) {
    DamasSelfPlayConfig config;
    config.level = level;
    return playSelfPlayMatch<DamasSelfPlay>(config, seed, saveAt);
}

TEST(DamasSelfPlayTest, IsRegisteredForItsKey) {
    expectSelfPlayRegistered("damas", "DAMAS");
}

TEST(DamasSelfPlayTest, EveryLevelPlaysToARuleEndInBothColours) {
    expectEveryLevelEnds(playDamas, {1, 2, 3}, 4);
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

TEST(DamasSelfPlayTest, TheBotsSearchOnTheAppsWorkerAndPlayAsInPlace) {
    expectSameMatchOnTheWorker(playDamas, 2, 3);
}

TEST(DamasSelfPlayTest, AGameSavedAnywhereEndsAsThePlayedThroughOne) {
    expectSavedAnywhereEndsAsThrough(playDamas);
}

}  // namespace
}  // namespace zt::test
