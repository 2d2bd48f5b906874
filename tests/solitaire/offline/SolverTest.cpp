// Independent checks with a full solver: the easy seeds can be won, and the lock check never
// calls a deal locked that can still be won without bringing cards back down from home (the check
// does not count that as a move).
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "SolitaireEasyDeals.h"
#include "SolitaireSelfPlay.h"
#include "SolitaireSolver.h"
#include "solitaire/system/SolitaireBotSystem.h"
#include "solitaire/system/SolitaireSeed.h"
#include "system/SysContainer2.h"

namespace zt::test {

namespace {

struct SeedTable {
    const std::vector<uint32_t>* seeds;
    std::vector<uint32_t> first, last;
    uint32_t smallest, largest;
};

std::vector<SeedTable> seedTables() {
    return {{&SolitaireSeed::seedMode1(),
             {127084278u, 1558410620u, 3436521538u, 2596386194u, 1119695230u},
             {929551040u, 2694112191u, 3909698379u, 1101369860u, 2512821761u},
             6331466u,
             4289211472u},
            {&SolitaireSeed::seedMode3(),
             {3357017944u, 1032939330u, 1503778180u, 1514808190u, 4218155823u},
             {564227840u, 218111203u, 3146923079u, 687971140u, 2323964673u},
             9488578u,
             4286655827u}};
}

// The fixed entries are the table's own whatever a solver with a node budget makes of them; every
// other seed deals a deal the solver wins.
TEST(SolitaireSolverTest, EveryDrawnEasySeedDealsADealTheSolverWins) {
    for (int mode : {1, 3}) {
        const SeedTable t = seedTables()[mode == 1 ? 0 : 1];
        for (uint32_t seed : *t.seeds) {
            if (std::count(t.first.begin(), t.first.end(), seed) ||
                std::count(t.last.begin(), t.last.end(), seed) || seed == t.smallest || seed == t.largest)
                continue;
            SolitaireSolver solver(mode, 400000);
            EXPECT_EQ(solver.solve(dealOfSeed(seed, mode)), SolitaireSolver::Answer::WON)
                << "seed " << seed << " mode " << mode;
        }
    }
}

TEST(SolitaireSolverTest, TheEasySeedTablesHoldTheirFixedEntriesAndDistinctNonZeroSeeds) {
    std::set<uint32_t> all;
    int high = 0;
    for (const SeedTable& t : seedTables()) {
        const auto& seeds = *t.seeds;
        ASSERT_GE(seeds.size(), 10u);
        EXPECT_EQ(std::vector<uint32_t>(seeds.begin(), seeds.begin() + 5), t.first);
        EXPECT_EQ(std::vector<uint32_t>(seeds.end() - 5, seeds.end()), t.last);
        EXPECT_EQ(*std::min_element(seeds.begin(), seeds.end()), t.smallest);
        EXPECT_EQ(*std::max_element(seeds.begin(), seeds.end()), t.largest);
        for (uint32_t s : seeds) {
            EXPECT_NE(s, 0u);
            EXPECT_TRUE(all.insert(s).second) << s;
            high += s >= 2147483648u ? 1 : 0;
        }
    }
    EXPECT_EQ(SolitaireSeed::seedMode1().size(), 801u);
    EXPECT_EQ(SolitaireSeed::seedMode3().size(), 153u);
    EXPECT_GT(high, 300);
}

// Plays the bot's plain moves over many deals; every position the lock check calls locked is
// handed to the solver, which must not win it while home cards stay home.
TEST(SolitaireSolverTest, TheLockCheckNeverCallsAWinnableDealLocked) {
    int locked = 0;
    for (int mode : {1, 3}) {
        for (uint32_t seed = 1; seed <= 120; ++seed) {
            auto dealt = botDealtFrom(seed * 2654435761u, mode);
            SolitaireBotSystem& bot = *dealt;
            for (int step = 0; step < 600 && bot.getTotalFoundationCards() < 52 && bot.buySeq <= 24; ++step) {
                const SolitaireDeal d = bot.snapshot();
                if (SolitaireSystem::checkLocked(d, mode)) {
                    ++locked;
                    SolitaireSolver solver(mode, 100000);
                    solver.takeBack = false;
                    EXPECT_NE(solver.solve(d), SolitaireSolver::Answer::WON)
                        << "seed " << seed << " mode " << mode;
                    break;
                }
                bot.playBot();
            }
        }
    }
    EXPECT_GT(locked, 0);
}

// The same over the positions of random legal play, undos and unlocks included.
TEST(SolitaireSolverTest, TheLockCheckAgreesWithTheSolverAlongRandomPlay) {
    int locked = 0;
    for (const char* key : {"SOLITAIRE1", "SOLITAIRE3"}) {
        for (uint32_t seed = 1; seed <= 25; ++seed) {
            SolitaireSelfPlayConfig config;
            config.gameType = key;
            config.legal = true;
            config.probes = false;
            std::optional<SolitaireDeal> last;
            config.watch = [&](const SolitaireDeal& d, int mode) {
                if (last == d || !SolitaireSystem::checkLocked(d, mode)) return;
                last = d;
                ++locked;
                SolitaireSolver solver(mode, 50000);
                solver.takeBack = false;
                EXPECT_NE(solver.solve(d), SolitaireSolver::Answer::WON) << key << " seed " << seed;
            };
            SolitaireSelfPlay game(config);
            SelfPlayOptions options;
            options.seed = seed;
            runSelfPlay(game, options);
        }
    }
    EXPECT_GT(locked, 0);
}

}  // namespace

}  // namespace zt::test
