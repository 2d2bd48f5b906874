#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/loop/Clock.h"

namespace pf {

/// A clock that moves only when told. EventLoop::advance moves it and runs what falls due on the
/// way. Its time may be read from any thread: a worker's loop can run on it too, as a follower.
class ManualClock : public Clock {
  public:
    /// A loop on another thread that runs on this clock. The clock wakes it whenever time moves; the
    /// loop that moves the clock stops at the follower's due times and waits until it has run them,
    /// so the follower never runs ahead of the clock nor falls behind it.
    class Follower {
      public:
        virtual ~Follower() = default;
        /// The earliest time it has something to run at (INT64_MAX: nothing). At or before the
        /// clock's time it is still busy. Called from other threads.
        virtual int64_t followerDue() const = 0;
        /// Time moved: look at what is due now. Called from other threads.
        virtual void wakeFollower() = 0;
    };

    /// Wall time starts at 2026-01-01 12:00:00 UTC unless told otherwise.
    explicit ManualClock(int64_t wallStartMs = 1767268800000LL) : wallStart_(wallStartMs) {}
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    int64_t monotonicMs() const override { return now_.load(); }
    int64_t wallMs() const override { return wallStart_.load() + now_.load(); }
    bool isManual() const override { return true; }
    /// Moves the time and wakes the followers.
    void set(int64_t monotonicMs);
    void setWallStart(int64_t wallStartMs) { wallStart_ = wallStartMs; }

    void addFollower(Follower* follower);
    void removeFollower(Follower* follower);
    /// The earliest due time among the followers, INT64_MAX when none has any.
    int64_t followersDue() const;
    /// Some follower has work due at or before the clock's time that it has not run yet.
    bool followersBusy() const;
    /// Waits until no follower is busy, at most realMs of real time; false when one still is.
    bool awaitFollowers(int realMs) const;
    /// A follower has published a later due time: wakes whoever waits in awaitFollowers.
    void followerSettled();

  private:
    bool busyLocked() const;

    std::atomic<int64_t> now_{0};
    std::atomic<int64_t> wallStart_;
    mutable std::mutex mutex_;
    mutable std::condition_variable settled_;
    std::vector<Follower*> followers_;
};

}  // namespace pf
