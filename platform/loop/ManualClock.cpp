#include "platform/loop/ManualClock.h"

#include <algorithm>
#include <chrono>
#include <limits>

namespace pf {

void ManualClock::set(int64_t monotonicMs) {
    now_ = monotonicMs;
    std::lock_guard lock(mutex_);
    // Under the lock: a follower that leaves waits until its wake-up is done.
    for (Follower* f : followers_) f->wakeFollower();
}

void ManualClock::addFollower(Follower* follower) {
    std::lock_guard lock(mutex_);
    followers_.push_back(follower);
}

void ManualClock::removeFollower(Follower* follower) {
    {
        std::lock_guard lock(mutex_);
        followers_.erase(std::remove(followers_.begin(), followers_.end(), follower), followers_.end());
    }
    settled_.notify_all();
}

int64_t ManualClock::followersDue() const {
    std::lock_guard lock(mutex_);
    int64_t due = std::numeric_limits<int64_t>::max();
    for (const Follower* f : followers_) due = std::min(due, f->followerDue());
    return due;
}

bool ManualClock::busyLocked() const {
    const int64_t now = now_.load();
    return std::any_of(followers_.begin(), followers_.end(),
                       [now](const Follower* f) { return f->followerDue() <= now; });
}

bool ManualClock::followersBusy() const {
    std::lock_guard lock(mutex_);
    return busyLocked();
}

bool ManualClock::awaitFollowers(int realMs) const {
    std::unique_lock lock(mutex_);
    return settled_.wait_for(lock, std::chrono::milliseconds(realMs), [this] { return !busyLocked(); });
}

void ManualClock::followerSettled() {
    // Taking the lock orders this after a waiter's look at the followers, so the wake is not lost.
    { std::lock_guard lock(mutex_); }
    settled_.notify_all();
}

}  // namespace pf
