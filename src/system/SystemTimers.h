#pragma once

#include <cstdint>
#include <functional>
#include <utility>

namespace zt {

/// The clock and the delayed steps of a local game system, passed in: the
/// table's loop in the app (its timers end with the table), a manual clock in
/// tests and in the self-play harness. A system keeps no clock or thread of its own.
class SystemTimers {
  public:
    using Id = uint64_t;

    virtual ~SystemTimers() = default;
    /// Milliseconds on the system's clock.
    virtual int64_t now() const = 0;
    /// Milliseconds since 1970 on the same clock's wall reading: for times a saved game keeps, which
    /// a later run compares with its own clock.
    virtual int64_t wallNow() const = 0;
    /// Runs fn once, ms milliseconds from now; the id cancels it.
    virtual Id schedule(int64_t ms, std::function<void()> fn) = 0;
    /// Runs fn once, ms milliseconds after the table's queued animations have played (at once
    /// counting from now where there is no table to wait for); the id cancels it.
    virtual Id scheduleAfterAnimations(int64_t ms, std::function<void()> fn) {
        return schedule(ms, std::move(fn));
    }
    /// Runs fn once, after the given number of display frames (at most as long as that many frames
    /// of 60 a second where there is no display to count); the id cancels it.
    virtual Id scheduleFrames(double frames, std::function<void()> fn) {
        return schedule(static_cast<int64_t>(frames * 1000.0 / 60.0), std::move(fn));
    }
    /// Cancels a step not yet run (an unknown or finished id is ignored).
    virtual void cancel(Id id) = 0;
    /// Cancels every step not yet run.
    virtual void cancelAll() = 0;
};

}  // namespace zt
