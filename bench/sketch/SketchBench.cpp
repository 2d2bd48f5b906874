// The drawing canvas: a received drawing of 10 000 points replayed at once (it must fit in a
// frame of 16 ms), and one pen stroke drawn by the pointer and shown in the next frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "platform/host/HeadlessHost.h"
#include "platform/loop/EventLoop.h"
#include "sketch/DrawBoard.h"

using namespace zt;

namespace {

/// Strokes of 100 points each, wandering over the whole canvas, 10 000 points in all.
std::vector<DIVUPaintEventPtr> drawing() {
    std::vector<DIVUPaintEventPtr> events;
    for (int s = 0; s < 50; ++s) {
        auto e = std::make_shared<DIVUPaintEvent>(
            s % 3 == 0 ? PaintToolType::BRUSH.getId() : PaintToolType::PINCEL.getId(), 0x110000 * (s % 13));
        for (int i = 0; i < 100; ++i)
            e->addPoint(412 + 380 * std::sin(s * 0.7 + i * 0.05), 212 + 190 * std::cos(s * 1.3 + i * 0.07));
        events.push_back(e);
    }
    return events;
}

void BM_SketchReplayTenThousandPoints(benchmark::State& state) {
    pf::EventLoop loop;
    auto board = std::make_shared<DrawBoard>();
    const auto events = drawing();
    for (auto _ : state) {
        board->clearBoard();
        board->replay(events);
        benchmark::DoNotOptimize(board->canvas()->version());
    }
}
BENCHMARK(BM_SketchReplayTenThousandPoints)->Unit(benchmark::kMillisecond);

/// A received drawing replayed and the frame that shows it drawn, as the window draws it.
void BM_SketchReplayAndItsFrame(benchmark::State& state) {
    pf::EventLoop loop;
    pf::HeadlessHost host{1137, 640};
    auto board = std::make_shared<DrawBoard>();
    host.stage().addChild(board);
    host.renderFrame();
    const auto events = drawing();
    for (auto _ : state) {
        board->clearBoard();
        board->replay(events);
        benchmark::DoNotOptimize(host.renderFrame());
    }
}
BENCHMARK(BM_SketchReplayAndItsFrame)->Unit(benchmark::kMillisecond);

/// A pen stroke of 60 moves drawn by the pointer, then the frame that shows it.
void BM_SketchPointerStrokeAndItsFrame(benchmark::State& state) {
    pf::EventLoop loop;
    pf::HeadlessHost host{1137, 640};
    auto board = std::make_shared<DrawBoard>();
    board->setEnabled(true);
    host.stage().addChild(board);
    host.renderFrame();
    for (auto _ : state) {
        host.pointerDown(100, 100);
        for (int i = 1; i <= 60; ++i) host.pointerMove(100 + i * 10, 100 + i * 4);
        host.pointerUp(700, 340);
        benchmark::DoNotOptimize(host.renderFrame());
    }
}
BENCHMARK(BM_SketchPointerStrokeAndItsFrame)->Unit(benchmark::kMillisecond);

}  // namespace
