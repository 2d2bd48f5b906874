// Costs of the poker table on the UI thread: one display frame of an eight-seat hold'em table after
// the flop (sixteen hole cards, the board, chips and labels) with a card in flight, in both
// orientations; a deal as the server sends it at a seated table, frame by frame as the window draws
// it, in both orientations; and the first frame of a table that opens.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "TableFrames.h"
#include "TableStage.h"
#include "poker/PokerClips.h"
#include "poker/PokerGameScreen.h"

using namespace zt;
using zt::tools::TableStage;

namespace {

constexpr int kFrameMs = 17;

pf::Value seatList() {
    auto l = pf::List::make();
    for (const auto& s : PokerClips::seats()) l->push_back(pf::Value(s));
    return pf::Value(l);
}

std::shared_ptr<PokerGameScreen> dealt(TableStage& stage) {
    PokerClips::registerAll();
    auto t = stage.open<PokerGameScreen>("POKERTEXAS", "GALERA", "P1", pf::Value::list({1, 8, "GALERA_1"}));
    for (const auto& seat : PokerClips::seats()) {
        stage.call(*t, "enterPlayer", {seat, "player" + seat, "av01"});
        stage.call(*t, "updatePlayerCash", {seat, 5000});
    }
    stage.advance(3000);
    stage.call(*t, "beginDistribution2", {false});
    stage.call(*t, "setDealer", {"B", "C", "D", 0});
    stage.call(*t, "playerBet", {"C", 25, "SMALL_BLIND", 4975});
    stage.call(*t, "playerBet", {"D", 50, "BIG_BLIND", 4950});
    stage.call(*t, "distributePokerTexas", {seatList(), pf::Value::list({"c01", "e13"}), false});
    return t;
}

void BM_PokerMidHandFrame(benchmark::State& state) {
    TableStage stage;
    stage.orientation(state.range(0) != 0);
    auto t = dealt(stage);
    for (const char* seat : {"E", "F", "G", "H", "A", "B"})
        stage.call(*t, "playerBet", {seat, 50, "CALL", 4950});
    stage.call(*t, "updatePotCash", {400});
    for (const char* card : {"o10", "p11", "c12"}) stage.call(*t, "distributeCommunityCard", {card, false});
    stage.advance(12000);
    if (t->communityCards.size() != 3) {
        state.SkipWithError("no flop dealt");
        return;
    }
    auto flying = t->communityCards.front();
    bench::flyEachStep(state, stage, flying, kFrameMs);
}
BENCHMARK(BM_PokerMidHandFrame)->Arg(1)->Arg(0)->ArgName("landscape")->Unit(benchmark::kMillisecond);

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// One frame as the window host runs it: what arrives before it (the server's calls, read between
/// two frames), the loop up to the stage's next frame pulse, then the drawing; in real milliseconds.
double frameMs(TableStage& stage, const std::function<void()>& arrives = {}) {
    const auto start = Clock::now();
    if (arrives) arrives();
    for (const auto frames = stage.host().framesRun(); stage.host().framesRun() == frames;) stage.advance(1);
    stage.host().renderFrame();
    return msSince(start);
}

/// An eight-seat hold'em table at the app's frame rate with its players seated, every frame drawn.
std::shared_ptr<PokerGameScreen> seatedTable(TableStage& stage) {
    PokerClips::registerAll();
    stage.host().stage().setFrameRate(60);
    auto t = stage.open<PokerGameScreen>("POKERTEXAS", "GALERA", "P1", pf::Value::list({1, 8, "GALERA_1"}));
    for (const auto& seat : PokerClips::seats()) {
        stage.call(*t, "enterPlayer", {seat, "player" + seat, "av01"});
        stage.call(*t, "updatePlayerCash", {seat, 5000});
    }
    return t;
}

/// The server's calls that start a hand and deal it.
void dealCalls(TableStage& stage, PokerGameScreen& t) {
    stage.call(t, "beginDistribution2", {false});
    stage.call(t, "setDealer", {"B", "C", "D", 0});
    stage.call(t, "playerBet", {"C", 25, "SMALL_BLIND", 4975});
    stage.call(t, "playerBet", {"D", 50, "BIG_BLIND", 4950});
    stage.call(t, "distributePokerTexas", {seatList(), pf::Value::list({"c01", "e13"}), false});
}

/// A deal at a seated table that the window has been drawing, in both orientations: the frame in
/// which the deal's calls arrive, and every frame after it until the deal is shown. "worstFrameMs" is
/// the slowest of all, "firstFrameMs" the slowest frame that took the calls.
void BM_PokerDealFrames(benchmark::State& state) {
    double worst = 0, first = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TableStage stage;
        stage.orientation(state.range(0) != 0);
        auto t = seatedTable(stage);
        for (int i = 0; i < 180; ++i) frameMs(stage);
        state.ResumeTiming();
        const double calls = frameMs(stage, [&] { dealCalls(stage, *t); });
        first = std::max(first, calls);
        worst = std::max(worst, calls);
        for (int i = 0; i < 300; ++i) worst = std::max(worst, frameMs(stage));
    }
    state.counters["worstFrameMs"] = worst;
    state.counters["firstFrameMs"] = first;
}
BENCHMARK(BM_PokerDealFrames)
    ->Arg(1)
    ->Arg(0)
    ->ArgName("landscape")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

/// The first frame of a table that opens with its players: the whole table drawn for the first
/// time. Each iteration opens a new table; "worstFrameMs" is the slowest. A table is drawn once
/// before, untimed, as the app has drawn its screens (and so loaded its fonts) before a table opens.
void BM_PokerOpeningFrame(benchmark::State& state) {
    {
        TableStage warm;
        seatedTable(warm);
        frameMs(warm);
    }
    double worst = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TableStage stage;
        auto t = seatedTable(stage);
        state.ResumeTiming();
        worst = std::max(worst, frameMs(stage));
    }
    state.counters["worstFrameMs"] = worst;
}
BENCHMARK(BM_PokerOpeningFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
