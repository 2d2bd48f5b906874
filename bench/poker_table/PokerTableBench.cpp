// Costs of the poker table on the UI thread: one display frame of an eight-seat hold'em table after
// the flop (sixteen hole cards, the board, chips and labels) with a card in flight, in both
// orientations, and the calls of a deal as the server sends them, with the frames that draw it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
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

/// The calls of a deal and every frame until the deal is shown: the worst frame is reported.
void BM_PokerDealFrames(benchmark::State& state) {
    double worst = 0;
    for (auto _ : state) {
        TableStage stage;
        auto t = dealt(stage);
        worst = std::max(worst, bench::slowestFrameMs(stage, 5000, kFrameMs));
    }
    state.counters["worstFrameMs"] = worst;
}
BENCHMARK(BM_PokerDealFrames)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
