#include <benchmark/benchmark.h>

#include <chrono>

#include "damas/system/CheckersBot.h"
#include "damas/system/DamasSystem.h"

namespace zt {
namespace {

/// A middle game: from the start, steps drawn from the seed (captures when due) until a side has
/// lost a few pieces, with the bot (player 2) to move.
damas::Checkers checkersMiddleGame(uint32_t seed) {
    damas::Checkers g(1);
    uint32_t draw = seed;
    for (int step = 0; step < 200 && g.countPieces(1) + g.countPieces(2) > 18; ++step) {
        const auto legal = g.getPossibleMovess(g.hadJump());
        if (legal.empty() || g.checkGameOver()) return damas::Checkers(2);
        draw = draw * 1103515245u + 12345u;
        g.makeMove(legal[(draw >> 8) % legal.size()]);
    }
    while (g.player != 2 || g.hadJump()) {
        const auto legal = g.getPossibleMovess(g.hadJump());
        if (legal.empty()) return damas::Checkers(2);
        g.makeMove(legal.front());
    }
    return g;
}

// One bot decision per level (depths 1, 2 and 4) in middle games, with the real 4000 ms budget and
// with the time limit off: the time per decision (median in the report, maximum as max_ms) and the
// positions the search copies per second.
void BM_CheckersBotMove(benchmark::State& state) {
    const int level = int(state.range(0));
    const bool budget = state.range(1) != 0;
    int64_t copies = 0, maxMs = 0;
    uint32_t seed = 11;
    for (auto _ : state) {
        state.PauseTiming();
        damas::Checkers game = checkersMiddleGame(seed++);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        damas::CheckersBot bot;
        if (!budget) bot.setTimeLimit(-1);
        bot.currentTime = double(std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::system_clock::now().time_since_epoch())
                                     .count());
        benchmark::DoNotOptimize(bot.makeAiMove(game, DamasSystem::depthOfLevel(level)));
        copies += bot.copies;
        const int64_t ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
                .count();
        if (ms > maxMs) maxMs = ms;
    }
    state.counters["max_ms"] = double(maxMs);
    state.counters["copies_per_s"] = benchmark::Counter(double(copies), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CheckersBotMove)
    ->ArgsProduct({{1, 2, 3}, {1, 0}})
    ->Iterations(12)
    ->Repetitions(3)
    ->ReportAggregatesOnly(false)
    ->Unit(benchmark::kMillisecond);

// The legal steps of a position under the longest-capture rule: the cost the bot pays per node.
void BM_CheckersLegalSteps(benchmark::State& state) {
    const damas::Checkers game = checkersMiddleGame(5);
    for (auto _ : state) benchmark::DoNotOptimize(game.getPossibleMovess(game.hadJump()));
}
BENCHMARK(BM_CheckersLegalSteps)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zt
