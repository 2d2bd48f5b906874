#pragma once

#include <chrono>

#include "platform/loop/EventLoop.h"
#include "savegame/SimpleWorker.h"

namespace zt::test {

/// A manual clock and the real background worker: before the clock moves on, whatever the worker
/// is about to send (a call's answer, its start) is let in by pumping the loop's I/O without moving
/// the clock, so that an answer lands at the same clock time on every run, however long the worker
/// took. False when it did not come within realMs of real time. (Header only: only the programs
/// that link the worker bridge include it.)
inline bool awaitWorker(pf::EventLoop& loop, int realMs = 20000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(realMs);
    while (SimpleWorker::answersPending()) {
        // The worker's messages wake the loop's poll, so this waits without spinning.
        loop.pumpIo(5);
        if (std::chrono::steady_clock::now() >= end) return !SimpleWorker::answersPending();
    }
    return true;
}

/// The same on the calling thread's loop; true when the thread has none.
inline bool awaitWorker() {
    auto* loop = pf::EventLoop::currentOrNull();
    return loop ? awaitWorker(*loop) : true;
}

}  // namespace zt::test
