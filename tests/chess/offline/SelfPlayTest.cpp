/*
 * Runs the shared self-play checks on chess: playChess plays one match and returns its report, and
 * the cases after the registration one hand it over as a callback.
 */
#include <gtest/gtest.h>

#include "ChessSelfPlay.h"
#include "support/SelfPlayCases.h"
#include "support/SelfPlayOnWorker.h"

namespace zt::test {
namespace {

// Only the level is set here, so other config fields keep their defaults; seed and saveAt pass to
// the match unchanged.
SelfPlayReport playChess(int level, uint32_t seed, int64_t saveAt) {
    ChessSelfPlayConfig config;
    config.level = level;
    return playSelfPlayMatch<ChessSelfPlay>(config, seed, saveAt);
}

TEST(ChessSelfPlayTest, IsRegisteredForItsKey) {
    expectSelfPlayRegistered("chess", "CHESS");
}

TEST(ChessSelfPlayTest, EveryLevelPlaysToARuleEndInBothColours) {
    expectEveryLevelEnds(playChess, {1, 2, 3}, 4, true);
}

TEST(ChessSelfPlayTest, TheBotsSearchOnTheAppsWorkerAndPlayAsInPlace) {
    expectSameMatchOnTheWorker(playChess, 2, 3);
}

TEST(ChessSelfPlayTest, AGameSavedAnywhereEndsAsThePlayedThroughOne) {
    expectSavedAnywhereEndsAsThrough(playChess);
}

}  // namespace
}  // namespace zt::test
