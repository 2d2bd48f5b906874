// Costs of the chess table on the UI thread: the whole picture of a table in the middle of a game
// (27 pieces, captured rows, the last move's marks and hints, the move list), and the display
// frames of a move, while the piece slides to its square, drawn as the window host draws them.

#include <benchmark/benchmark.h>

#include <tuple>
#include <vector>

#include "TableStage.h"
#include "chess/ChessClips.h"
#include "chess/ChessGameScreen.h"

using namespace zt;
using zt::tools::TableStage;

namespace {

constexpr int kFrameMs = 17;
constexpr int kFramesOfAMove = 24;

/// An online table after a dozen moves with captures, the user to move with a piece selected.
std::shared_ptr<ChessGameScreen> middleGameTable(TableStage& stage) {
    ChessClips::registerAll();
    auto t = stage.open<ChessGameScreen>("CHESS", "GALERA");
    stage.call(*t, "enterPlayer", {"SOUTH", "ana", "av01"});
    stage.call(*t, "enterPlayer", {"NORTH", "caio", "av03"});
    stage.call(*t, "setColor", {true});
    stage.call(*t, "setCurrentPlayer2", {"SOUTH", 600000.0});
    const std::vector<std::tuple<int, int, bool, const char*>> moves = {
        {12, 28, false, "e4"}, {51, 35, false, "d5"},  {28, 35, true, "exd5"}, {59, 35, true, "Qxd5"},
        {1, 18, false, "Nc3"}, {35, 32, false, "Qa5"}, {11, 27, false, "d4"},  {62, 45, false, "Nf6"},
        {6, 21, false, "Nf3"}, {58, 30, false, "Bg4"}, {5, 12, false, "Be2"},  {52, 44, false, "e6"}};
    for (const auto& [from, to, capture, text] : moves) {
        stage.call(*t, "movePiece", {from, to, capture});
        stage.call(*t, "onMoveNotation", {text});
    }
    stage.call(*t, "selectPiece", {21, true});
    stage.call(*t, "showValidMoves", {pf::toValue(std::vector<int>{4, 36, 38, 15, 31})});
    stage.advance(10000);
    stage.host().renderFrame();
    return t;
}

void BM_ChessMiddleGameWholePicture(benchmark::State& state) {
    TableStage stage;
    stage.orientation(state.range(0) != 0);
    auto t = middleGameTable(stage);
    for (auto _ : state) benchmark::DoNotOptimize(stage.host().render());
    stage.closeTables();
}
BENCHMARK(BM_ChessMiddleGameWholePicture)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

/// The frames of a knight going out and back, one frame pulse each; items are frames.
void BM_ChessMoveFrames(benchmark::State& state) {
    TableStage stage;
    stage.orientation(state.range(0) != 0);
    auto t = middleGameTable(stage);
    int from = 21, to = 38;
    for (auto _ : state) {
        stage.call(*t, "movePiece", {from, to, false});
        std::swap(from, to);
        for (int f = 0; f < kFramesOfAMove; ++f) {
            stage.advance(kFrameMs);
            benchmark::DoNotOptimize(stage.host().renderFrame());
        }
    }
    state.SetItemsProcessed(state.iterations() * kFramesOfAMove);
    stage.closeTables();
}
BENCHMARK(BM_ChessMoveFrames)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
