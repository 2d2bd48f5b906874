// Costs of the backgammon table on the UI thread: one display frame of a board in the middle of a
// match (thirty checkers, the thrown dice, a selected checker with its markers) while a checker is
// dragged; the frames of a move, while the reported checker flies and its die goes to its spot; and
// the markers of a checker placed again (its destinations judged).

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "TableFrames.h"
#include "TableStage.h"
#include "backgammon/BackgammonClips.h"
#include "backgammon/BackgammonGameScreen.h"
#include "utils/ResourceBundle.h"

using namespace zt;
using zt::tools::TableStage;

namespace {

constexpr int kFrameMs = 33;

/// A crowded board, the user to play a thrown 5 and 3, the checker on 13 selected.
std::shared_ptr<BackgammonGameScreen> midGame(TableStage& stage) {
    BackgammonClips::registerAll();
    ResourceBundle::portraitGames = ResourceBundle::getConf("portrait_games") + ",backgammon";
    auto t = stage.open<BackgammonGameScreen>("BACKGAMMON", "GALERA");
    stage.call(*t, "enterPlayer", {"SOUTH", "ana", "av01"});
    stage.call(*t, "enterPlayer", {"NORTH", "caio", "av03"});
    stage.call(*t, "showBoardNumbers", {true});
    stage.call(*t, "refreshStuff", {false});
    for (int p : {24, 13, 13, 13, 13, 13, 13, 13, 8, 8, 6, 6, 6, 5, 4})
        stage.call(*t, "createPiece", {"WHITE", p, "WHITE"});
    for (int p : {1, 1, 12, 12, 12, 17, 17, 17, 19, 19, 19, 19, 20, 20, 22})
        stage.call(*t, "createPiece", {"BLACK", p, "WHITE"});
    stage.call(*t, "refreshCurrentPlayer", {"SOUTH"});
    stage.call(*t, "setCurrentPlayer", {"SOUTH"});
    stage.advance(2000);
    stage.call(*t, "rollBothDices", {5, 3, "WHITE"});
    stage.advance(3000);
    return t;
}

void BM_BackgammonMidGameFrame(benchmark::State& state) {
    TableStage stage;
    stage.orientation(state.range(0) != 0);
    auto t = midGame(stage);
    auto piece = t->piecesOnBoard[13].back();
    t->selectPiece(piece);
    bench::flyEachStep(state, stage, piece, kFrameMs);
}
BENCHMARK(BM_BackgammonMidGameFrame)->Arg(1)->Arg(0)->ArgName("landscape")->Unit(benchmark::kMillisecond);

/// The frames of one reported move (0.75 s of flight and its die's step), drawn one by one.
void BM_BackgammonMoveFrames(benchmark::State& state) {
    TableStage stage;
    auto t = midGame(stage);
    int from = 13, to = 8;
    for (auto _ : state) {
        if (t->piecesOnBoard[static_cast<size_t>(from)].empty()) std::swap(from, to);
        t->usedDice1 = t->usedDice2 = t->halfUsedDice1 = t->halfUsedDice2 = false;
        stage.call(*t, "movePiece", {from, to, 1});
        for (int f = 0; f < 24; ++f) {
            stage.advance(kFrameMs);
            benchmark::DoNotOptimize(stage.host().renderFrame());
        }
        std::swap(from, to);
    }
    state.counters["frames"] = benchmark::Counter(24.0 * static_cast<double>(state.iterations()),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BackgammonMoveFrames)->Unit(benchmark::kMillisecond);

void BM_BackgammonMarkersPlaced(benchmark::State& state) {
    TableStage stage;
    auto t = midGame(stage);
    for (auto _ : state) benchmark::DoNotOptimize(t->highlightPossibleMovements(13));
}
BENCHMARK(BM_BackgammonMarkersPlaced)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
