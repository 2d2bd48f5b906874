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

/// A clock that moves only when told. EventLoop::advance moves it and runs
/// what falls due on the way.
class ManualClock : public Clock {
  public:
    /// Wall time starts at 2026-01-01 12:00:00 UTC unless told otherwise.
    explicit ManualClock(int64_t wallStartMs = 1767268800000LL) : wallStart_(wallStartMs) {}
    int64_t monotonicMs() const override { return now_; }
    int64_t wallMs() const override { return wallStart_ + now_; }
    bool isManual() const override { return true; }
    void set(int64_t monotonicMs) { now_ = monotonicMs; }
    void setWallStart(int64_t wallStartMs) { wallStart_ = wallStartMs; }

  private:
    int64_t now_ = 0;
    int64_t wallStart_;
};

}  // namespace pf
