// Costs of a game table on the UI thread: one display frame of a four-seat
// table in play with 40 cards on it, the scoreboard and the turn's timer bar
// running; a frame where nothing changed; a full redraw of the table; and
// opening a table to its first frame. A frame is what the window host does
// at 60 frames per second: the loop's frame pulse (timers, tweens, the
// animation timeline), then the incremental renderer.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "TableStage.h"
#include "graphics/cards/Card.h"
#include "graphics/table/BuracoScoreboard.h"
#include "support/StandInTable.h"

using namespace zt;
using zt::tools::TableStage;

namespace {

constexpr int kFrameMs = 17;
// The server passes the turn every 10 s, before the 20 s bar runs out.
constexpr int kTurnFrames = 600;

using Table = test::StandInGameTable;

/// A four-seat table in play: seated, confirmed, dealt, the scoreboard half open (its clock runs only
/// then) and the user's turn under way.
std::shared_ptr<Table> tableInPlay(TableStage& stage) {
    auto t = stage.open<Table>("SUECA", "GALERA");
    stage.call(*t, "enterPlayer", {"SOUTH", "ana", "av01"});
    stage.call(*t, "enterPlayer", {"WEST", "bia", "av02"});
    stage.call(*t, "enterPlayer", {"NORTH", "caio", "av03"});
    stage.call(*t, "enterPlayer", {"EAST", "duda", "av04"});
    stage.call(*t, "beginConfirmation");
    stage.advance(2000);
    stage.call(*t, "beginDistribution");
    stage.call(*t, "setTableNumber", {12});
    if (auto board = t->getScoreboard())
        if (auto arrow = board->getChildByName("closeButton")) stage.tap(arrow);
    stage.call(*t, "setCurrentPlayer", {"SOUTH"});
    stage.settle();
    stage.advance(1500);
    return t;
}

/// The 40 cards of a Sueca deal on the table clip: the user's ten face up along the bottom, the other
/// hands face down by their seats.
std::vector<std::shared_ptr<Card>> dealForty(TableStage& stage, Table& t) {
    static const char* suits[] = {"c", "o", "p", "e"};
    static const char* values[] = {"01", "02", "03", "04", "05", "06", "07", "11", "12", "13"};
    const bool land = stage.landscape();
    const double w = land ? 1137 : 640, h = land ? 640 : 1137;
    std::vector<std::shared_ptr<Card>> cards;
    const char* seats[] = {"SOUTH", "WEST", "NORTH", "EAST"};
    for (int s = 0; s < 4; ++s) {
        for (int i = 0; i < 10; ++i) {
            auto c = std::make_shared<Card>("SUECA");
            c->setValue(std::string(suits[s]) + values[i] + "a");
            const std::string seat = seats[s];
            c->setFliped(seat != "SOUTH");
            c->showCard(false);
            // A card stands on its centre.
            c->setScale(seat == "SOUTH" ? 0.6 : 0.45);
            if (seat == "SOUTH") {
                c->setX(w / 2 - 4.5 * 48 + i * 48);
                c->setY(h - (land ? 210 : 260));
            } else if (seat == "NORTH") {
                c->setX(w / 2 - 4.5 * 22 + i * 22);
                c->setY(land ? 200 : 240);
            } else {
                c->setRotation(90);
                c->setX(seat == "WEST" ? (land ? 205 : 178) : w - (land ? 205 : 178));
                c->setY(h / 2 - 4.5 * 18 + i * 18);
            }
            t.gameScreen->addChild(c);
            cards.push_back(c);
        }
    }
    return cards;
}

/// Runs the frames, passing the turn every kTurnFrames (outside the timing), and reports how many drew.
void runFrames(benchmark::State& state, TableStage& stage, Table& t, bool passTurns) {
    stage.host().renderFrame();
    int64_t frames = 0, drawn = 0;
    double area = 0;
    const char* turns[] = {"EAST", "NORTH", "WEST", "SOUTH"};
    for (auto _ : state) {
        if (passTurns && ++frames % kTurnFrames == 0) {
            state.PauseTiming();
            stage.call(t, "setCurrentPlayer", {turns[(frames / kTurnFrames) % 4]});
            state.ResumeTiming();
        }
        stage.advance(kFrameMs);
        auto stats = stage.host().renderFrame();
        if (stats.drew) ++drawn;
        area += stats.area;
        benchmark::DoNotOptimize(stats);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["drawn"] = n > 0 ? drawn / n : 0;
    state.counters["area_px"] = n > 0 ? area / n : 0;
}

void BM_TableFrame(benchmark::State& state) {
    TableStage stage;
    stage.orientation(state.range(0) != 0);
    auto t = tableInPlay(stage);
    auto cards = dealForty(stage, *t);
    runFrames(state, stage, *t, true);
    state.counters["cards"] = static_cast<double>(cards.size());
}
BENCHMARK(BM_TableFrame)->Arg(1)->Arg(0)->ArgName("landscape")->Unit(benchmark::kMillisecond)->Repetitions(5);

/// The same table with a card on its way across the felt in every frame, as while a card is played:
/// a frame that always draws.
void BM_TableFrameCardInFlight(benchmark::State& state) {
    TableStage stage;
    auto t = tableInPlay(stage);
    auto cards = dealForty(stage, *t);
    auto flying = cards[4];
    stage.host().renderFrame();
    int64_t frame = 0;
    for (auto _ : state) {
        ++frame;
        flying->setX(300 + (frame % 120) * 4);
        flying->setY(420 - (frame % 120) * 2);
        flying->setRotation(static_cast<double>(frame % 360));
        stage.advance(kFrameMs);
        auto stats = stage.host().renderFrame();
        benchmark::DoNotOptimize(stats);
    }
}
BENCHMARK(BM_TableFrameCardInFlight)->Unit(benchmark::kMillisecond)->Repetitions(5);

/// Between turns with the scoreboard closed: nothing on the table moves.
void BM_TableUnchangedFrame(benchmark::State& state) {
    TableStage stage;
    auto t = tableInPlay(stage);
    auto cards = dealForty(stage, *t);
    stage.call(*t, "hidePlayTime", {"SOUTH"});
    if (auto board = t->getScoreboard()) board->closeScoreboard();
    stage.advance(2000);
    runFrames(state, stage, *t, false);
}
BENCHMARK(BM_TableUnchangedFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5);

/// The whole table drawn again by the window's renderer, as when a dialog over all of it closes.
void BM_TableFullRedraw(benchmark::State& state) {
    TableStage stage;
    auto t = tableInPlay(stage);
    auto cards = dealForty(stage, *t);
    stage.host().renderFrame();
    for (auto _ : state) {
        stage.host().renderer().invalidateAll();
        benchmark::DoNotOptimize(stage.host().renderFrame());
    }
}
BENCHMARK(BM_TableFullRedraw)->Unit(benchmark::kMillisecond)->Repetitions(5);

/// A picture of the whole table drawn from nothing (no kept card pictures), as the screenshots are.
void BM_TableSnapshot(benchmark::State& state) {
    TableStage stage;
    auto t = tableInPlay(stage);
    auto cards = dealForty(stage, *t);
    for (auto _ : state) benchmark::DoNotOptimize(stage.host().render());
}
BENCHMARK(BM_TableSnapshot)->Unit(benchmark::kMillisecond)->Repetitions(5);

/// A table made as the game catalogue makes it, pushed on the screen stack, and its first frame drawn.
void BM_OpenTableToFirstFrame(benchmark::State& state) {
    TableStage stage;
    stage.orientation(state.range(0) != 0);
    stage.host().renderFrame();
    for (auto _ : state) {
        auto t = stage.open<Table>("SUECA", "GALERA");
        stage.advance(kFrameMs);
        benchmark::DoNotOptimize(stage.host().renderFrame());
        state.PauseTiming();
        stage.closeTables();
        stage.host().renderFrame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenTableToFirstFrame)
    ->Arg(1)
    ->Arg(0)
    ->ArgName("landscape")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5);

}  // namespace

BENCHMARK_MAIN();
