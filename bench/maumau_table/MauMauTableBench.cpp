// Costs of the Mau-Mau table on the UI thread: one display frame of a full table of eight (forty hand
// cards, the two piles, twenty deck backs) with a card in flight, in both orientations.

#include <benchmark/benchmark.h>

#include <string>

#include "MauMauDealtTable.h"
#include "TableFrames.h"
#include "TableStage.h"
#include "graphics/cards/Card.h"
#include "maumau/MauMauGameScreen.h"
#include "maumau/MauMauTableClip.h"

using namespace zt;
using zt::tools::TableStage;

namespace {

constexpr int kFrameMs = 17;

void BM_MauMauFullTableFrame(benchmark::State& state) {
    TableStage stage;
    stage.orientation(state.range(0) != 0);
    MauMauTableClip::registerAll();
    auto t = stage.open<MauMauGameScreen>("MAUMAU", "GALERA", "P1", pf::toValue(std::vector<int>{8}));
    zt::tools::dealMauMau([&](const std::string& m, const pf::List& a) { stage.call(*t, m, a); },
                          {"A", "B", "C", "D", "E", "F", "G", "H"}, 8);
    stage.advance(8000);
    if (t->hands["A"].empty()) {
        state.SkipWithError("no hand dealt");
        return;
    }
    zt::bench::flyEachStep(state, stage, t->hands["A"].front(), kFrameMs);
    state.counters["cards"] = static_cast<double>(t->cards.size());
}
BENCHMARK(BM_MauMauFullTableFrame)->Arg(1)->Arg(0)->ArgName("landscape")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
