/*
 * Counts lines per window, each opened by the first admit after the last has ended, not on a fixed
 * grid.
 */
#include "connection/LogRate.h"

namespace zt {

void LogRate::roll(int64_t now) {
    if (now < windowStart_ + windowMs_) return;
    windowStart_ = now;
    passed_ = 0;
}

bool LogRate::admit(int64_t now) {
    roll(now);
    if (passed_ < limit_) {
        ++passed_;
        return true;
    }
    ++heldBack_;
    // A 1000 ms window opened at 5000 releases its count from 6000 on.
    heldBackUntil_ = windowEnd();
    return false;
}

int64_t LogRate::takeHeldBack(int64_t now) {
    if (heldBack_ == 0 || now < heldBackUntil_) return 0;
    const int64_t n = heldBack_;
    heldBack_ = 0;
    return n;
}

}  // namespace zt
