#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"

namespace zt::test {

/// How long a test waits for an event before it fails: generous, since a loaded machine can keep
/// what the event comes from (the worker's thread, the window system, an app under test) from
/// running for seconds. A test that passes never waits it out.
inline constexpr int kEventLimitMs = 30000;

/// A loop on a manual clock, current for the test's thread while it lives.
class ManualLoop {
  public:
    ManualLoop() : clock(std::make_shared<pf::ManualClock>()), loop(clock) { loop.makeCurrent(); }
    /// Moves time forward, running what falls due.
    void advance(int64_t ms) { loop.advance(ms); }
    int64_t now() const { return loop.now(); }
    /// Runs real I/O (sockets) without moving the clock until pred holds or
    /// realMs of real time pass; returns pred().
    bool pumpUntil(const std::function<bool()>& pred, int realMs = kEventLimitMs);
    /// Runs what is ready (descriptors, posted calls, what is due now) until a turn finds nothing,
    /// without moving the clock or waiting: what this thread's own sockets already hold has been
    /// taken in. Nothing that another thread is still to send is waited for; for a connected app, a
    /// round trip (FakeGameServer::roundTrip) is the stronger check.
    void settle();
    /// From now on the messages of the errors that reach the loop's uncaught-error handler are
    /// kept in the list given, which must outlive the loop's use of it.
    void collectUncaught(std::vector<std::string>& messages) {
        loop.setUncaughtHandler([&messages](std::exception_ptr e) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& ex) {
                messages.push_back(ex.what());
            }
        });
    }

    std::shared_ptr<pf::ManualClock> clock;
    pf::EventLoop loop;
};

/// GoogleTest fixture with a manual loop.
class ManualLoopTest : public ::testing::Test {
  protected:
    ManualLoop ml;
    void advance(int64_t ms) { ml.advance(ms); }
    bool pumpUntil(const std::function<bool()>& pred, int realMs = kEventLimitMs) {
        return ml.pumpUntil(pred, realMs);
    }
};

}  // namespace zt::test
