// The Klondike engine's speed: the lock check that follows every move (target: 5 ms at most),
// a duel bot step, and whole self-play deals.
#include <benchmark/benchmark.h>

#include <vector>

#include "SolitaireEasyDeals.h"
#include "SolitaireSelfPlay.h"
#include "solitaire/system/SolitaireBotSystem.h"
#include "system/SysContainer2.h"

namespace {

using namespace zt;

// Positions met along plain play of many deals, in both draw modes.
std::vector<SolitaireDeal> positions(int mode) {
    std::vector<SolitaireDeal> out;
    // Fixed seeds (7919, 15838 and so on up to 316760) make each run check the same positions.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        auto dealt = zt::test::botDealtFrom(seed * 7919u, mode);
        SolitaireBotSystem& bot = *dealt;
        // A deal stops after 200 steps, with all 52 cards on the foundations, or once buySeq
        // passes 24.
        for (int step = 0; step < 200 && bot.getTotalFoundationCards() < 52 && bot.buySeq <= 24; ++step) {
            // Stored before the lock check, so the locked position that ends a deal is measured
            // too.
            out.push_back(bot.snapshot());
            if (SolitaireSystem::checkLocked(out.back(), mode)) break;
            bot.playBot();
        }
    }
    return out;
}

void BM_LockCheck(benchmark::State& state) {
    const int mode = static_cast<int>(state.range(0));
    const auto all = positions(mode);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SolitaireSystem::checkLocked(all[i], mode));
        // Walks the positions in turn and wraps to the first, which spreads the time over early,
        // late and locked ones. The list must not be empty, or the remainder would divide by zero.
        i = (i + 1) % all.size();
    }
}
BENCHMARK(BM_LockCheck)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

void BM_BotStep(benchmark::State& state) {
    auto bot = zt::test::botDealtFrom(12345u);
    for (auto _ : state) {
        // A finished or stuck deal is replaced by the same deal with the timer stopped, so the
        // steps timed are from one repeated game and dealing is not counted.
        if (bot->getTotalFoundationCards() == 52 || bot->buySeq > 24) {
            state.PauseTiming();
            bot = zt::test::botDealtFrom(12345u);
            state.ResumeTiming();
        }
        bot->playBot();
    }
}
BENCHMARK(BM_BotStep)->Unit(benchmark::kMicrosecond);

void BM_SelfPlayDeal(benchmark::State& state) {
    uint32_t seed = 1;
    for (auto _ : state) {
        zt::test::SolitaireSelfPlayConfig config;
        config.gameType = state.range(0) == 1 ? "SOLITAIRE1" : "SOLITAIRE3";
        zt::test::SolitaireSelfPlay game(config);
        zt::test::SelfPlayOptions options;
        // Each pass plays another deal, starting from seed 1 in both modes. Building the game is
        // inside the timing.
        options.seed = seed++;
        benchmark::DoNotOptimize(zt::test::runSelfPlay(game, options));
    }
}
BENCHMARK(BM_SelfPlayDeal)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
