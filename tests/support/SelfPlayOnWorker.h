#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "savegame/SimpleWorker.h"
#include "support/BotWorker.h"
#include "support/SelfPlayCases.h"

namespace zt::test {

/// A match whose bots search through the app's hooks, once with the real background worker running
/// and once before any worker runs (the searches then run at once): the searches went to the worker,
/// and the match ends there as it ends in place, with no rule broken. Header only, like BotWorker.h.
/// The steps are compared too unless the worker's own timers make steps of their own (sameSteps).
inline void expectSameMatchOnTheWorker(const SelfPlayMatch& play, int level, uint32_t seed,
                                       bool sameSteps = true) {
    const SelfPlayReport inPlace = play(level, seed, -1);
    ASSERT_TRUE(inPlace.finished) << describeSelfPlay(inPlace);
    SelfPlayReport onWorker;
    int sent = 0;
    {
        BotWorker worker;
        ASSERT_TRUE(worker.running());
        const int before = SimpleWorker::lastCallId();
        onWorker = play(level, seed, -1);
        sent = SimpleWorker::lastCallId() - before;
    }
    EXPECT_GT(sent, 0) << "no search went to the worker";
    EXPECT_TRUE(onWorker.finished) << describeSelfPlay(onWorker);
    EXPECT_TRUE(onWorker.violations.empty()) << describeSelfPlay(onWorker);
    EXPECT_EQ(onWorker.result, inPlace.result);
    if (sameSteps) {
        EXPECT_EQ(onWorker.steps, inPlace.steps);
    }
}

}  // namespace zt::test
