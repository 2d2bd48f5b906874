// Costs of a room's table list of 500 tables on the UI thread: one display
// frame while the portrait list scrolls (the loop's frame pulse with the
// list's window and prefetch step, then the incremental renderer), the same
// in landscape while pages slide, and applying one seat update from the
// server (a player sits down or stands up at a table on screen or far away).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include "LobbyStage.h"
#include "graphics/lobby/MobileRoomScreen.h"

using namespace zt;
using zt::tools::LobbyStage;

namespace {

constexpr int kFrameMs = 17;
constexpr int kPages = 56;  // 504 tables of nine

std::shared_ptr<MobileRoomScreen> fullList(LobbyStage& stage) {
    auto list = std::make_shared<MobileRoomScreen>("truco", "GALERA");
    stage.push(list);
    LobbyStage::feed(*list, kPages);
    stage.advance(500);
    stage.host().renderFrame();
    return list;
}

/// A portrait frame while the list scrolls down at a steady finger speed, back to the top at the end.
void BM_ScrollFrame(benchmark::State& state) {
    LobbyStage stage;
    stage.orientation(false);
    auto list = fullList(stage);
    auto* content = list->content();
    const double bottom = -list->pageHeight() * (kPages - 1);
    // As after the finger's first lift: the window follows the page from now on.
    list->needUpdate = true;
    size_t most = 0;
    for (auto _ : state) {
        double y = content->y() - 24;
        if (y < bottom) y = 0;
        content->setY(y);
        stage.advance(kFrameMs);
        benchmark::DoNotOptimize(stage.host().renderFrame());
        most = std::max(most, list->tables.size());
    }
    state.counters["most_widgets"] = static_cast<double>(most);
    state.counters["pages_seen"] = list->maxSeenPage;
}
BENCHMARK(BM_ScrollFrame)->Unit(benchmark::kMillisecond)->Repetitions(3);

/// A landscape frame while pages slide in one after the other.
void BM_PageSlideFrame(benchmark::State& state) {
    LobbyStage stage;
    stage.orientation(true);
    auto list = fullList(stage);
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 70 == 0) list->changeSession(list->currentPage % kPages + 1, list->currentPage);
        stage.advance(kFrameMs);
        benchmark::DoNotOptimize(stage.host().renderFrame());
    }
}
BENCHMARK(BM_PageSlideFrame)->Unit(benchmark::kMillisecond)->Repetitions(3);

/// One seat update: a player sits down and then stands up (two updates per pass), at a table shown or
/// at one far from the window.
void BM_SeatUpdate(benchmark::State& state) {
    LobbyStage stage;
    stage.orientation(false);
    auto list = fullList(stage);
    const int table = state.range(0) ? 4 : 400;
    int i = 0;
    for (auto _ : state) {
        const std::string nick = "n" + std::to_string(i++ % 97);
        list->addUserOnTable(nick, table, 3);
        list->removeUserFromTable(nick, table);
    }
    state.SetItemsProcessed(state.iterations() * 2);
    state.counters["per_update_us"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * 2,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK(BM_SeatUpdate)->Arg(1)->Arg(0)->ArgName("shown")->Unit(benchmark::kMicrosecond)->Repetitions(3);

/// A whole page of seats at once, as the server answers a page request.
void BM_PageOfSeats(benchmark::State& state) {
    LobbyStage stage;
    stage.orientation(false);
    auto list = fullList(stage);
    for (auto _ : state) LobbyStage::feed(*list, 1, true);
}
BENCHMARK(BM_PageOfSeats)->Unit(benchmark::kMicrosecond)->Repetitions(3);

}  // namespace

BENCHMARK_MAIN();
