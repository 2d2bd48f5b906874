#pragma once

#include <cstdint>
#include <functional>

#include "platform/loop/EventLoop.h"
#include "platform/loop/Owner.h"

namespace zt {

/// One seat's chess clock at an online table: a timer of one-second ticks whose repeat count is the
/// seat's time in whole seconds. Stopping it keeps the ticks counted and drops the part of the
/// current second already run; starting it again begins a fresh full second.
class ChessClock {
  public:
    /// Called at each tick with the seconds left (repeat count minus the ticks so far; 0 at the last).
    using Tick = std::function<void(int secondsLeft)>;

    ChessClock(int repeatCount, Tick tick, pf::OwnerRef owner);
    ~ChessClock();
    ChessClock(const ChessClock&) = delete;
    ChessClock& operator=(const ChessClock&) = delete;

    void start();
    void stop();
    bool running() const { return running_; }
    /// Ticks run so far: the whole seconds of the seat's time used.
    int ticks() const { return ticks_; }
    int repeatCount() const { return repeatCount_; }
    bool ended() const { return ticks_ >= repeatCount_; }

  private:
    void onSecond();

    int repeatCount_;
    int ticks_ = 0;
    bool running_ = false;
    Tick tick_;
    pf::OwnerRef owner_;
    pf::TaskHandle next_;
};

}  // namespace zt
