/*
 * Times two parts of the chess engine: counting the move tree from the starting position, and
 * whole bot decisions from four middle-game positions. The random generators get fixed seeds, so
 * their draws do not change from run to run. Totals gather in locals during the loop and become
 * counters once the timing has ended.
 */
#include <benchmark/benchmark.h>

#include <chrono>

#include "chess/system/Board.h"
#include "chess/system/BoardSetup.h"
#include "chess/system/ChessPerft.h"
#include "chess/system/MiniMaxBot.h"
#include "utils/Random.h"

namespace zt {
namespace {

// Indexed by depth: entry 0 is the root alone, entry 5 is 4865609. The last valid index is 6, so a
// deeper Args value needs a new entry first.
const uint64_t START_PERFT[] = {1, 20, 400, 8902, 197281, 4865609, 119060324};

// Perft of the starting position: nodes per second of the move generator
// (make and take back included), with the published count checked.
void BM_ChessPerft(benchmark::State& state) {
    const int depth = int(state.range(0));
    const bool white = state.range(1) != 0;
    Random random(1);
    Board board;
    board.initBoard(white, random);
    uint64_t nodes = 0;
    for (auto _ : state) {
        nodes = ChessPerft::count(board, depth);
        if (nodes != START_PERFT[depth]) state.SkipWithError("wrong perft count");
    }
    state.counters["nodes"] = double(nodes);
    // nodes is assigned, not summed, so it holds one iteration's count; this flag multiplies it by
    // the iterations before dividing by the time.
    state.counters["nps"] = benchmark::Counter(double(nodes), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ChessPerft)->Args({5, 1})->Args({5, 0})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChessPerft)->Args({6, 1})->Args({6, 0})->Iterations(1)->Unit(benchmark::kMillisecond);

const char* const MIDDLE_GAMES[] = {
    "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10",
    "2r2rk1/pp3ppp/2n1pn2/q2p4/3P4/P1NBPN2/1P3PPP/R2Q1RK1 b - - 0 14",
};

// One bot decision per level in middle-game positions with the real 1500 ms
// budget (median and maximum in the report), and search nodes per second.
void BM_ChessBotMove(benchmark::State& state) {
    const int level = int(state.range(0));
    const bool budget = state.range(1) != 0;
    int64_t nodes = 0, maxMs = 0;
    size_t i = 0;
    for (auto _ : state) {
        // Rebuilt each time, so no decision starts from what the last one left. Eight iterations
        // visit each of the four positions twice.
        Random random(7);
        Board board;
        BoardSetup::fromFen(board, MIDDLE_GAMES[i++ % 4], false, random);
        board.gen();
        // Taken after the board is set up, so max_ms leaves the setup out, while the benchmark's
        // own time includes it.
        const auto start = std::chrono::steady_clock::now();
        MiniMaxBot bot(board, level, random, [start] {
            return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                         start)
                .count();
        });
        // 1 << 30 ms is over twelve days, so the clock does not cut the search; it must be set
        // before think().
        if (!budget) bot.max_time = 1 << 30;
        benchmark::DoNotOptimize(bot.think());
        nodes += bot.nodes;
        const int64_t ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
                .count();
        if (ms > maxMs) maxMs = ms;
    }
    state.counters["max_ms"] = double(maxMs);
    state.counters["nps"] = benchmark::Counter(double(nodes), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ChessBotMove)
    ->ArgsProduct({{1, 2, 3}, {1, 0}})
    ->Iterations(8)
    ->Repetitions(3)
    ->ReportAggregatesOnly(false)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zt
