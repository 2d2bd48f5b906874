#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>

#include "platform/loop/EventLoop.h"
#include "platform/value/Value.h"
#include "savegame/SimpleWorker.h"
#include "support/ManualLoop.h"
#include "utils/Future.h"

namespace zt::test {

/// A manual clock and the real background worker: before the clock moves on, whatever the worker
/// is about to send (a call's answer, its start, what its timers due by now send) is let in by
/// pumping the loop's I/O without moving the clock, so that an answer lands at the same clock time
/// on every run, however long the worker took. False when it did not come within realMs of real time. (Header
/// only: only the programs that link the worker bridge include it.)
inline bool awaitWorker(pf::EventLoop& loop, int realMs = kEventLimitMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(realMs);
    const auto left = [&] {
        return static_cast<int>(std::max<int64_t>(
            0, std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now())
                   .count()));
    };
    const auto pending = [&] { return SimpleWorker::answersPending() || loop.followersBusy(); };
    while (pending()) {
        // The worker's timers that fell due at this clock time run first (the clock follows no
        // further meanwhile); what they and the calls send back wakes the loop's poll, so this waits
        // without spinning.
        loop.awaitFollowers(left());
        if (SimpleWorker::answersPending()) loop.pumpIo(5);
        if (std::chrono::steady_clock::now() >= end) return !pending();
    }
    return true;
}

/// The same on the calling thread's loop; true when the thread has none.
inline bool awaitWorker() {
    auto* loop = pf::EventLoop::currentOrNull();
    return loop ? awaitWorker(*loop) : true;
}

/// What a call of an engine answers, its Future waited for: a play whose search went to the worker
/// answers once the worker's reply is let in (at the same clock time, as a play searched at once
/// would). A Future still unanswered after that gives null.
inline pf::Value awaitedAnswer(const pf::Value& answer) {
    if (!answer.isObject()) return answer;
    auto future = answer.objectAs<Future>();
    if (!future) return answer;
    if (!future->resultDefined()) awaitWorker();
    return future->result();
}

}  // namespace zt::test
