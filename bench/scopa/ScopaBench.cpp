#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "ScopaSelfPlay.h"
#include "scopa/system/ScopaBot.h"
#include "scopa/system/ScopaCaptureOptions.h"
#include "scopa/system/ScopaCards.h"

using namespace zt;
using namespace zt::test;

namespace {

/// n table cards of small weights (aces to fives, four suits), so that many subsets are looked at.
SysCardList crowdedTable(int n) {
    SysCardList table;
    for (int i = 0; table.size() < static_cast<size_t>(n); ++i)
        table.push_back(ScopaCards::make(ScopaCards::suits()[i % 4], 1 + i / 4 % 5));
    return table;
}

/// The options of a king over n table cards: sums of 10 from many small cards, found among 2^n subsets.
void BM_CaptureOptions(benchmark::State& state) {
    const auto table = crowdedTable(static_cast<int>(state.range(0)));
    const auto king = ScopaCards::make("o", 13);
    for (auto _ : state) benchmark::DoNotOptimize(ScopaCaptureOptions::of(king, table));
}

/// No option at all: every subset of every size is looked at (the worst case).
void BM_CaptureOptionsNone(benchmark::State& state) {
    std::vector<int> weights(static_cast<size_t>(state.range(0)), 11);
    for (auto _ : state) benchmark::DoNotOptimize(ScopaCaptureOptions::of(10, weights));
}

/// A bot's decision with a full hand over a crowded table.
void BM_BotDecision(benchmark::State& state) {
    const ScopaBot bot(static_cast<int>(state.range(0)));
    const auto table = crowdedTable(8);
    const SysCardList hand = {ScopaCards::make("c", 13), ScopaCards::make("p", 7), ScopaCards::make("o", 6)};
    const SysCardList pile = {ScopaCards::make("e", 7), ScopaCards::make("o", 2)};
    for (auto _ : state) benchmark::DoNotOptimize(bot.playBot(hand, table, pile));
}

void BM_SelfPlayMatch(benchmark::State& state, const char* gameType, bool mano) {
    uint32_t seed = 1;
    for (auto _ : state) {
        ScopaSelfPlay game({gameType, static_cast<int>(state.range(0)), mano, 11});
        SelfPlayOptions options;
        options.seed = seed++;
        const auto report = runSelfPlay(game, options);
        if (!report.finished || !report.violations.empty()) state.SkipWithError("a match broke the rules");
    }
    state.SetItemsProcessed(state.iterations());  // items: whole games
}

}  // namespace

BENCHMARK(BM_CaptureOptions)->DenseRange(10, 12)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CaptureOptionsNone)->DenseRange(10, 12)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BotDecision)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SelfPlayMatch, scopa, "SCOPA", false)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SelfPlayMatch, mano, "SCOPA", true)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SelfPlayMatch, scopone, "SCOPONE", false)->Arg(2)->Unit(benchmark::kMillisecond);
