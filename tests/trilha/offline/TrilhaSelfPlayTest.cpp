// Trilha played by the bot in both seats through the controller's calls, from seeds: every level to an
// end by the rules with the checks of every step, the levels against each other, and a game saved
// anywhere ending as the played-through one.
#include <gtest/gtest.h>

#include "TrilhaSelfPlay.h"
#include "support/SelfPlayCases.h"
#include "support/SelfPlayOnWorker.h"

namespace zt::test {
namespace {

SelfPlayReport playTrilha(int level, uint32_t seed, int64_t saveAt, int userLevel = 0) {
    TrilhaSelfPlayConfig config;
    config.level = level;
    config.userLevel = userLevel;
    return playSelfPlayMatch<TrilhaSelfPlay>(config, seed, saveAt);
}

SelfPlayReport playTrilhaAt(int level, uint32_t seed, int64_t saveAt) {
    return playTrilha(level, seed, saveAt);
}

TEST(TrilhaSelfPlayTest, IsRegisteredForItsKey) {
    expectSelfPlayRegistered("trilha", "TRILHA");
}

TEST(TrilhaSelfPlayTest, EveryLevelPlaysToARuleEndFromEitherStart) {
    expectEveryLevelEnds(playTrilhaAt, {1, 2}, 4);
}

TEST(TrilhaSelfPlayTest, TheBotsSearchOnTheAppsWorkerAndPlayAsInPlace) {
    expectSameMatchOnTheWorker(playTrilhaAt, 2, 5);
}

TEST(TrilhaSelfPlayTest, TheHardBotPlaysToAnEndAgainstAMediumPlayer) {
    const auto report = playTrilha(3, 31, -1, 2);
    EXPECT_TRUE(report.finished);
    EXPECT_TRUE(report.violations.empty()) << describeSelfPlay(report);
}

TEST(TrilhaSelfPlayTest, TwoEasyBotsEndByTheRulesOrAsADrawAtTheMoveCap) {
    // Two easy bots may shuffle to and fro for ever: the cap ends such a match as drawn out.
    int capped = 0;
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        TrilhaSelfPlayConfig config;
        config.level = 1;
        config.userLevel = 1;
        config.moveCap = 60;
        const auto report = playSelfPlayMatch<TrilhaSelfPlay>(config, seed * 313, -1);
        EXPECT_TRUE(report.finished) << seed;
        EXPECT_TRUE(report.violations.empty()) << describeSelfPlay(report);
        const bool byRules = report.result.find("endGameTrilha") != std::string::npos;
        const bool drawnOut = report.result.rfind("drawn out after 60 moves", 0) == 0;
        EXPECT_TRUE(byRules != drawnOut) << report.result;
        capped += drawnOut ? 1 : 0;
    }
    EXPECT_GT(capped, 0);  // the cap is what ends some of them
}

TEST(TrilhaSelfPlayTest, AGameSavedAnywhereEndsAsThePlayedThroughOne) {
    SavedAnywhereCase cases;
    cases.seeds = 2;
    cases.levelOf = [](uint32_t) { return 2; };
    cases.divisors = {2};
    expectSavedAnywhereEndsAsThrough(playTrilhaAt, cases);
}

}  // namespace
}  // namespace zt::test
