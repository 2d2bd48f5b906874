#pragma once

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"

namespace zt::test {

/// A loop on a manual clock, current for the test's thread while it lives.
class ManualLoop {
  public:
    ManualLoop() : clock(std::make_shared<pf::ManualClock>()), loop(clock) { loop.makeCurrent(); }
    /// Moves time forward, running what falls due.
    void advance(int64_t ms) { loop.advance(ms); }
    int64_t now() const { return loop.now(); }
    /// Runs real I/O (sockets) without moving the clock until pred holds or
    /// realMs of real time pass; returns pred().
    bool pumpUntil(const std::function<bool()>& pred, int realMs = 5000);
    /// Runs real I/O for a short real-time while, for "nothing more arrives" checks.
    void pumpFor(int realMs);

    std::shared_ptr<pf::ManualClock> clock;
    pf::EventLoop loop;
};

/// GoogleTest fixture with a manual loop.
class ManualLoopTest : public ::testing::Test {
  protected:
    ManualLoop ml;
    void advance(int64_t ms) { ml.advance(ms); }
    bool pumpUntil(const std::function<bool()>& pred, int realMs = 5000) {
        return ml.pumpUntil(pred, realMs);
    }
};

}  // namespace zt::test
