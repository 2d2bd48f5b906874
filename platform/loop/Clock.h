#pragma once

#include <chrono>
#include <cstdint>

namespace pf {

/// The two clocks of the runtime: monotonic milliseconds since start and wall
/// milliseconds since 1970. Tests put a ManualClock in the loop.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual int64_t monotonicMs() const = 0;
    virtual int64_t wallMs() const = 0;
    virtual bool isManual() const { return false; }
};

class SystemClock : public Clock {
  public:
    SystemClock() : start_(std::chrono::steady_clock::now()) {}
    int64_t monotonicMs() const override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                     start_)
            .count();
    }
    int64_t wallMs() const override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    }

  private:
    std::chrono::steady_clock::time_point start_;
};

}  // namespace pf

// Most users of the clocks also want the tests' manual one.
#include "platform/loop/ManualClock.h"
