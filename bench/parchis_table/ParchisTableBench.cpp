// Costs of the board table on the UI thread: the whole picture of a crowded Parchís game (sixteen
// pieces, pairs, a barrier, final rows and goals, the user's piece selected with its path), and the
// display frames of a move, while a piece walks its tiles, drawn as the window host draws them.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "TableStage.h"
#include "parchis/ParchisClips.h"
#include "parchis/ParchisGameScreen.h"

using namespace zt;
using zt::tools::TableStage;

namespace {

constexpr int kFrameMs = 17;
constexpr int kFramesOfAMove = 60;

pf::Value positions(const std::vector<std::string>& at) {
    auto l = pf::List::make();
    for (const auto& p : at) l->push(pf::Value(p));
    return pf::Value(l);
}

std::shared_ptr<ParchisGameScreen> crowdedTable(TableStage& stage) {
    ParchisClips::registerAll();
    auto t = stage.open<ParchisGameScreen>("PARCHIS", "GALERA");
    for (const char* seat : {"A", "B", "C", "D"})
        stage.call(*t, "enterPlayer", {seat, std::string("p") + seat, "av01"});
    stage.call(*t, "setMyPlayerColor", {"P1"});
    stage.call(*t, "onCreateDice", {1});
    stage.call(*t, "updateBoard",
               {positions({"12", "30", "30", "66", "56", "60", "92", "P2", "39", "29", "P3", "84", "22", "12",
                           "P4", "76"}),
                true});
    stage.call(*t, "setCurrentPlayer", {"A"});
    stage.call(*t, "mustRoll", {"A"});
    stage.advance(2000);
    stage.call(*t, "onDiceRoll", {4, "A"});
    stage.advance(3000);
    stage.host().renderFrame();
    return t;
}

void BM_ParchisCrowdedWholePicture(benchmark::State& state) {
    TableStage stage;
    stage.orientation(state.range(0) != 0);
    auto t = crowdedTable(stage);
    for (auto _ : state) benchmark::DoNotOptimize(stage.host().render());
    stage.closeTables();
}
BENCHMARK(BM_ParchisCrowdedWholePicture)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

/// The frames of a piece walking six tiles out and back, one frame pulse each; items are frames.
void BM_ParchisMoveFrames(benchmark::State& state) {
    TableStage stage;
    stage.orientation(state.range(0) != 0);
    auto t = crowdedTable(stage);
    bool out = true;
    for (auto _ : state) {
        stage.call(*t, "updatePiecesInHouse", {positions({"P14"}), out ? "2" : "64"});
        out = !out;
        for (int f = 0; f < kFramesOfAMove; ++f) {
            stage.advance(kFrameMs);
            benchmark::DoNotOptimize(stage.host().renderFrame());
        }
    }
    state.SetItemsProcessed(state.iterations() * kFramesOfAMove);
    stage.closeTables();
}
BENCHMARK(BM_ParchisMoveFrames)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
