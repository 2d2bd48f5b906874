#pragma once

#include <cstdint>

#include "platform/loop/EventDispatcher.h"
#include "platform/loop/EventLoop.h"

namespace pf {

/// The runtime's timer: ticks every delay ms, dispatching "timer" each time
/// and "timerComplete" after repeatCount ticks (0: for ever). Stops when
/// destroyed or when its owner goes.
class Timer : public EventDispatcher {
  public:
    Timer(double delayMs, int repeatCount = 0, OwnerRef owner = {});
    ~Timer() override;

    void start();
    void stop();
    /// Stops and sets the count back to 0.
    void reset();
    bool running() const { return running_; }
    int currentCount() const { return count_; }
    double delay() const { return delay_; }
    void setDelay(double ms);
    int repeatCount() const { return repeat_; }
    void setRepeatCount(int n) { repeat_ = n; }

  private:
    void arm();
    void tick();

    double delay_;
    int repeat_;
    int count_ = 0;
    bool running_ = false;
    OwnerRef owner_;
    TaskHandle task_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace pf
