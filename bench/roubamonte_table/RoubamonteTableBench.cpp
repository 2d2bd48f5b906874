// Costs of the Rouba-Monte table on the UI thread: one display frame of a crowded table (eighteen table
// cards in two rows, four piles, 52 card clips) with a card in flight, in both orientations.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "RoubamonteCrowdedTable.h"
#include "TableStage.h"
#include "graphics/cards/Card.h"
#include "roubamonte/RoubamonteClips.h"
#include "roubamonte/RoubamonteGameScreen.h"

using namespace zt;
using zt::tools::TableStage;

namespace {

constexpr int kFrameMs = 17;

void BM_RoubamonteCrowdedFrame(benchmark::State& state) {
    TableStage stage;
    stage.orientation(state.range(0) != 0);
    RoubamonteClips::registerAll();
    auto t = stage.open<RoubamonteGameScreen>("ROUBAMONTE", "GALERA");
    zt::tools::rebuildCrowdedRoubamonte(
        [&](const std::string& m, const pf::List& a) { stage.call(*t, m, a); }, 18);
    stage.advance(6000);
    if (t->southHandList.empty()) {
        state.SkipWithError("no hand rebuilt");
        return;
    }
    auto flying = t->southHandList.front();
    stage.host().renderFrame();
    int64_t frame = 0;
    for (auto _ : state) {
        ++frame;
        flying->setX(300 + static_cast<double>(frame % 120) * 4);
        flying->setY(420 - static_cast<double>(frame % 120) * 2);
        stage.advance(kFrameMs);
        benchmark::DoNotOptimize(stage.host().renderFrame());
    }
    state.counters["table"] = static_cast<double>(t->comunityCardsList.size());
}
BENCHMARK(BM_RoubamonteCrowdedFrame)->Arg(1)->Arg(0)->ArgName("landscape")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
