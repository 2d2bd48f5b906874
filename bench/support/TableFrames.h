#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>

#include <benchmark/benchmark.h>

#include "TableStage.h"
#include "platform/display/DisplayObject.h"

namespace zt::bench {

/// Where a flown object starts on the table and how far it moves each frame.
struct Flight {
    double x = 300;
    double y = 420;
    double dx = 4;
    double dy = -2;
};

/// One frame per benchmark step, with the object moved a little further across the table as a
/// dragged or dealt card is, so that every frame redraws what it passes over.
inline void flyEachStep(benchmark::State& state, tools::TableStage& stage, const pf::DisplayObjectPtr& flying,
                        int frameMs, Flight flight = {}) {
    stage.host().renderFrame();
    int64_t frame = 0;
    for (auto _ : state) {
        ++frame;
        const auto step = static_cast<double>(frame % 120);
        flying->setX(flight.x + step * flight.dx);
        flying->setY(flight.y + step * flight.dy);
        stage.advance(frameMs);
        benchmark::DoNotOptimize(stage.host().renderFrame());
    }
}

/// Runs and draws the frames of the next forMs of the clock; the slowest one, in real milliseconds.
inline double slowestFrameMs(tools::TableStage& stage, int forMs, int frameMs) {
    double worst = 0;
    for (int ms = 0; ms < forMs; ms += frameMs) {
        const auto start = std::chrono::steady_clock::now();
        stage.advance(frameMs);
        stage.host().renderFrame();
        worst = std::max(
            worst,
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return worst;
}

}  // namespace zt::bench
