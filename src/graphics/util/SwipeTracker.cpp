/*
 * Compares a release with the stored press to recognise a sideways swipe.
 */
#include "graphics/util/SwipeTracker.h"

#include <cmath>

namespace zt {

void SwipeTracker::press(double x, double y, int64_t now) {
    x_ = x;
    y_ = y;
    at_ = now;
    down_ = true;
}

int SwipeTracker::release(double x, double y, int64_t now) {
    if (!down_) return 0;
    down_ = false;
    const double dx = x - x_, dy = y - y_;
    // With dx 100, a dy of 50 still counts and 51 does not.
    if (now - at_ > MAX_MS || std::abs(dx) < MIN_DISTANCE || std::abs(dx) < 2 * std::abs(dy)) return 0;
    return dx > 0 ? 1 : -1;
}

}  // namespace zt
