#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "buraco/tree/BuracoBotBrain.h"
#include "buraco/tree/BuracoNode.h"
#include "buraco/tree/NodeCount.h"

using namespace zt;

namespace {

/// A position in the middle of a hand: the bot's eleven cards (plus a few it
/// took), a pile, and two melds of each side, dealt from a seeded pack.
BotView position(const char* gameType, uint32_t seed, int level) {
    const BuracoVariant v = BuracoVariant::of(gameType);
    Cards pack;
    for (int deck = 0; deck < 2; ++deck) {
        for (int suit = 0; suit < 4; ++suit)
            for (int value = 1; value <= 13; ++value) pack.push_back(tc::code(suit, value, deck));
        if (v.joker) {
            pack.push_back(tc::code(4, 2, deck));
            pack.push_back(tc::code(5, 2, deck));
        }
    }
    Random rng(seed);
    for (int i = static_cast<int>(pack.size()) - 1; i > 0; --i)
        std::swap(pack[i], pack[rng.nextIndex(i + 1)]);
    BotView view;
    view.state = BuracoState(v);
    BuracoState& s = view.state;
    view.botLevel = level;
    s.hands[0].assign(pack.begin(), pack.begin() + 14);
    s.discard.assign(pack.begin() + 14, pack.begin() + 20);
    for (int i = 1; i < s.seats(); ++i) s.hiddenCards[i] = 11;
    s.deckSize = 30;
    // A run of hearts on the table for each side, so additions have somewhere to go.
    s.melds[0].push_back({tc::code(0, 9, 1), tc::code(0, 10, 1), tc::code(0, 11, 1)});
    s.melds[1].push_back({tc::code(3, 4, 1), tc::code(3, 5, 1), tc::code(3, 6, 1)});
    for (auto& m : s.melds)
        for (const auto& meld : m)
            for (int c : meld) tc::removeOne(s.hands[0], c), tc::removeOne(s.discard, c);
    return view;
}

const char* const TYPES[] = {"BURACO", "BURACOMANO", "BURACOFECHADO", "TRANCA", "VEXABURACO"};

void BM_SearchNodes(benchmark::State& state) {
    NodeCount::USE_TIME() = false;
    pf::SystemClock clock;
    Random rng(11);
    const char* type = TYPES[state.range(0)];
    uint32_t seed = 1;
    int64_t nodes = 0;
    for (auto _ : state) {
        const BotView view = position(type, seed++, 3);
        BuracoNode root(BuracoDataPlay{}, 3);
        benchmark::DoNotOptimize(root.getBestCombination(true, view.state, nullptr, clock, rng));
        nodes += root.count();
    }
    state.counters["nodes/s"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
    state.SetLabel(type);
    NodeCount::USE_TIME() = true;
}
BENCHMARK(BM_SearchNodes)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

/// A whole decision (pile or stock, and the plan) at one level, with the time
/// limit off so that runs compare; each repetition is one new position.
void BM_Decision(benchmark::State& state) {
    NodeCount::USE_TIME() = false;
    pf::SystemClock clock;
    Random rng(5);
    const int level = static_cast<int>(state.range(0));
    const char* type = TYPES[state.range(1)];
    static uint32_t seed = 100;
    for (auto _ : state) {
        const BotView view = position(type, seed++, level);
        BotDecision d = BuracoBotBrain::buyDecision(view, clock, rng);
        if (d.planAfterDraw) benchmark::DoNotOptimize(BuracoBotBrain::planMelds(view, clock, rng));
        benchmark::DoNotOptimize(d);
    }
    state.SetLabel(std::string(type) + " level " + std::to_string(level));
    NodeCount::USE_TIME() = true;
}
BENCHMARK(BM_Decision)
    ->ArgsProduct({{1, 2, 3}, {0, 1, 2, 3, 4}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("max",
                        [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });

/// The closed pile's question (can the seat lay the top card at once?), asked
/// on the table's thread when a seat takes the pile: its time with the limit off.
void BM_Justification(benchmark::State& state) {
    NodeCount::USE_TIME() = false;
    pf::SystemClock clock;
    const char* type = state.range(0) == 0 ? "BURACOFECHADO" : "TRANCA";
    uint32_t seed = 300;
    for (auto _ : state)
        benchmark::DoNotOptimize(BuracoBotBrain::canJustify(position(type, seed++, 3).state, clock));
    state.SetLabel(type);
    NodeCount::USE_TIME() = true;
}
BENCHMARK(BM_Justification)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

}  // namespace

#include "BotMatch.h"
#include "system/ZeraruRirfile.h"

namespace {

/// Whole hands at the engine, bots in every seat, the search at once on this
/// thread with the time limit off: the harness's hands per second.
void BM_BotHand(benchmark::State& state) {
    NodeCount::USE_TIME() = false;
    const std::string type = ZeraruRirfile::gameTypes()[static_cast<size_t>(state.range(0))];
    uint32_t seed = 1;
    for (auto _ : state) {
        zt::test::BotMatch match(type, seed++, 3, 3);
        if (!match.play() || !match.violations.empty()) state.SkipWithError("a hand broke the rules");
    }
    state.SetItemsProcessed(state.iterations());  // items: whole hands
    state.SetLabel(type);
    NodeCount::USE_TIME() = true;
}
BENCHMARK(BM_BotHand)->DenseRange(0, 10)->Unit(benchmark::kMillisecond);

}  // namespace
