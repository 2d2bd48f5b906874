/*
 * Plays whole seeded bot hands in each listed game type and checks the ending, the cards and the
 * fall-backs.
 */
#include <gtest/gtest.h>

#include "BotMatch.h"
#include "buraco/tree/NodeCount.h"
#include "system/ZeraruRirfile.h"

namespace zt::test {
namespace {

TEST(BuracoBot, PlaysAHandToItsEndInEveryGameType) {
    const auto& keys = ZeraruRirfile::gameTypes();
    for (size_t k = 0; k < keys.size(); ++k) {
        for (uint32_t seed : {1u, 2u}) {
            // South plays at level 3; seed 1 gives the others level 2, seed 2 level 3.
            BotMatch match(keys[k], seed, 3, 1 + static_cast<int>(seed % 3));
            EXPECT_TRUE(match.play()) << keys[k] << " seed " << seed << " steps " << match.steps;
            // The message is evaluated only on failure, so front() never reads an empty list.
            EXPECT_TRUE(match.violations.empty()) << keys[k] << " " << match.violations.front();
            EXPECT_EQ(match.bot->fallbacks(), 0) << keys[k] << " seed " << seed;
            EXPECT_EQ(match.table->counts["endMatch"], 1) << keys[k];
        }
    }
}

}  // namespace
}  // namespace zt::test
