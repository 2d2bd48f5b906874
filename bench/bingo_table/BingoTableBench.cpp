// Costs of the bingo hall on the UI thread: opening the hall as the server opens it, to its first
// frame; and the longest turn of the loop (a frame with its drawing, or a turn of work the hall
// left for later) from its first opening in the process through its first seconds, with none of
// its voices stored yet and with every voice stored (each read and decoded on the loop).
#include <benchmark/benchmark.h>

#include <algorithm>

#include "ChildRun.h"
#include "StoredFiles.h"
#include "TableStage.h"
#include "bingo/BingoAudiosDownloader.h"
#include "bingo/BingoCard.h"
#include "bingo/BingoClips.h"
#include "bingo/BingoGameScreen.h"
#include "utils/ResourceBundle.h"

using namespace zt;
using zt::tools::TableStage;

namespace {

constexpr int kFrameMs = 17;
constexpr int64_t kWatchedMs = 3000;

void openHall(TableStage& stage) {
    BingoClips::registerAll();
    BingoCard::registerRecord();
    stage.open<BingoGameScreen>("BINGO", "BINGO_LEVEL_1", "p1", pf::Value::null());
}

void BM_OpenHallToFirstFrame(benchmark::State& state) {
    TableStage stage;
    stage.orientation(state.range(0) != 0);
    stage.host().renderFrame();
    for (auto _ : state) {
        openHall(stage);
        stage.advance(kFrameMs);
        benchmark::DoNotOptimize(stage.host().renderFrame());
        state.PauseTiming();
        stage.closeTables();
        stage.host().renderFrame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenHallToFirstFrame)
    ->Arg(1)
    ->Arg(0)
    ->ArgName("landscape")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5);

/// The hall's first opening in a process: the longest turn in ms, the opening's own included.
double firstOpeningLongestTurn(bool storedVoices) {
    TableStage stage;
    if (storedVoices && !bench::storeAsDownloaded(
                            BingoAudiosDownloader::getSoundListByLanguage(ResourceBundle::currentLocale),
                            "res/sounds/sfx_tic_tac.mp3"))
        return -1;
    stage.host().renderFrame();
    double longest = bench::msOf([&] { openHall(stage); });
    for (int64_t t = 0; t < kWatchedMs; t += kFrameMs) {
        // What the hall left for later, one turn at a time as the app's loop runs it; then a frame.
        for (bool ran = true; ran;)
            longest = std::max(longest, bench::msOf([&] { ran = stage.loop().runDue(); }));
        longest = std::max(longest, bench::msOf([&] {
                               stage.advance(kFrameMs);
                               stage.host().renderFrame();
                           }));
        longest = std::max(longest, bench::msOf([&] { stage.loop().pumpIo(0); }));
    }
    return longest;
}

/// Each opening runs in a child process of its own, so that each is the process's first.
void BM_FirstOpeningLongestTurn(benchmark::State& state) {
    const bool storedVoices = state.range(0) != 0;
    for (auto _ : state) {
        const double ms =
            bench::inChildProcess([storedVoices] { return firstOpeningLongestTurn(storedVoices); });
        if (ms < 0) {
            state.SkipWithError("res/sounds/sfx_tic_tac.mp3 cannot be read: run from the project folder");
            return;
        }
        state.SetIterationTime(ms / 1000.0);
    }
}
BENCHMARK(BM_FirstOpeningLongestTurn)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("stored_voices")
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
