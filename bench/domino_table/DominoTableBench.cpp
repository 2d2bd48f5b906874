// Costs of the domino table on the UI thread: one display frame in the middle of a hand (a line of 20
// tiles turning at the table's edges, the hands around it) while the user drags a tile over it, and
// the same with the whole line of 28 tiles down; in both orientations.
#include <benchmark/benchmark.h>

#include "DominoDrive.h"
#include "TableFrames.h"
#include "TableStage.h"
#include "domino/DominoClips.h"
#include "domino/DominoGameScreen.h"
#include "utils/ResourceBundle.h"

using namespace zt;
using zt::tools::DominoDrive;
using zt::tools::TableStage;

namespace {

constexpr int kFrameMs = 17;

void BM_DominoLineFrame(benchmark::State& state) {
    TableStage stage;
    DominoClips::registerAll();
    ResourceBundle::portraitGames = ResourceBundle::getConf("portrait_games") + ",domino";
    stage.orientation(state.range(0) != 0);
    auto t = stage.open<DominoGameScreen>("DOMINO", "GALERA");
    const DominoDrive drive{[&](const std::string& m, const pf::List& a) { stage.call(*t, m, a); },
                            [&](int64_t ms) { stage.advance(ms); }};
    drive.deal(4, 7);
    drive.playLine(4, static_cast<size_t>(state.range(1)));
    drive.call("setCurrentPlayer", {"SOUTH"});
    stage.advance(2000);
    const auto& hand = t->hands["SOUTH"];
    if (hand.empty() && state.range(1) < 28) {
        state.SkipWithError("no hand dealt");
        return;
    }
    // A tile moving over the line, as a drag moves it.
    auto moving = hand.empty() ? t->line.chain().getLeftmost() : hand.front();
    bench::flyEachStep(state, stage, moving, kFrameMs, {200, 480, 5, -2});
    state.counters["line"] = t->line.chain().getLength();
}
BENCHMARK(BM_DominoLineFrame)
    ->Args({1, 20})
    ->Args({0, 20})
    ->Args({1, 28})
    ->Args({0, 28})
    ->ArgNames({"landscape", "tiles"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
