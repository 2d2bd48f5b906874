#pragma once

#include <cstdint>
#include <functional>

#include "platform/loop/EventLoop.h"
#include "platform/loop/Owner.h"

namespace zt {

/// One seat's chess clock at an online table: it counts down the seat's time while it runs and
/// tells each whole second left. It keeps the exact time used, so a turn that ends mid-second
/// costs that part of a second and no more: the clock never drifts from the time really used, and
/// the last second ends exactly when the clock shows 00:00.
class ChessClock {
  public:
    /// Called with the whole seconds left at each second the clock passes (0 at the end).
    using Tick = std::function<void(int secondsLeft)>;

    ChessClock(int64_t timeMs, Tick tick, pf::OwnerRef owner);
    ~ChessClock();
    ChessClock(const ChessClock&) = delete;
    ChessClock& operator=(const ChessClock&) = delete;

    void start();
    void stop();
    bool running() const { return running_; }
    int64_t remainingMs() const;
    /// Whole seconds of the seat's time used so far.
    int usedSeconds() const;
    bool ended() const { return remainingMs() <= 0; }

  private:
    void schedule();
    void onSecond();
    int64_t now() const { return pf::EventLoop::current().now(); }

    int64_t total_;
    int64_t used_ = 0;
    int64_t startedAt_ = 0;
    bool running_ = false;
    Tick tick_;
    pf::OwnerRef owner_;
    pf::TaskHandle next_;
};

}  // namespace zt
