#include <benchmark/benchmark.h>

#include <chrono>

#include "trilha/system/TrilhaSystem.h"
#include "trilha/system/bot/TrilhaPlayTree.h"

namespace zt {
namespace {

// Positions of the bot's turn: the placing phase after eight pieces, and the move phase with seven
// pieces a side (search indexes; 1 the user, 2 the bot).
const std::array<int, 24> PLACING = {1, 0, 2, 0, 0, 1, 0, 2, 0, 2, 1, 0, 0, 0, 2, 0, 1, 0, 0, 0, 0, 0, 0, 0};
const std::array<int, 24> MOVING = {1, 2, 0, 1, 2, 0, 1, 2, 2, 1, 0, 1, 2, 0, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0};

// One bot decision per level (depths 1, 3 and 5) with the node cap and the 3000 ms budget of the app:
// the time per decision (median in the report, maximum as max_ms) and the nodes built per second.
void BM_TrilhaBotMove(benchmark::State& state) {
    const int level = int(state.range(0));
    const bool moving = state.range(1) != 0;
    int64_t nodes = 0, maxMs = 0;
    uint32_t seed = 3;
    for (auto _ : state) {
        Random shuffle(seed++);
        const auto start = std::chrono::steady_clock::now();
        TrilhaPlayTree tree(
            moving ? MOVING : PLACING, moving ? TrilhaGameMode::MOVE_PIECES : TrilhaGameMode::PLACE_PIECES,
            TrilhaSystem::depthOfLevel(level), 2, moving ? 18 : 8, ZTPlayTree::systemClock(), &shuffle);
        benchmark::DoNotOptimize(tree.best());
        nodes += tree.nodeCount;
        const int64_t ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
                .count();
        if (ms > maxMs) maxMs = ms;
    }
    state.counters["max_ms"] = double(maxMs);
    state.counters["nodes_per_s"] = benchmark::Counter(double(nodes), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TrilhaBotMove)
    ->ArgsProduct({{1, 2, 3}, {0, 1}})
    ->Iterations(5)
    ->Repetitions(3)
    ->ReportAggregatesOnly(false)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zt
