/*
 * Limits a rate with a bucket of tokens that refills by elapsed time whenever tryConsume is
 * called.
 */
#include "graphics/util/RateLimiter.h"

#include <algorithm>
#include <chrono>

#include "platform/loop/EventLoop.h"

namespace zt {

// A capacity of 10 over 5 seconds refills 2 tokens per second.
RateLimiter::RateLimiter(double capacity, double windowSeconds, std::function<int64_t()> wallClock)
    : capacity_(capacity),
      refillPerSecond_(windowSeconds > 0 ? capacity / windowSeconds : capacity),
      availableTokens_(capacity),
      clock_(std::move(wallClock)) {
    // Set in the body because now() reads clock_, which is declared, and so built, after
    // lastRefill_.
    lastRefill_ = now();
}

int64_t RateLimiter::now() const {
    if (clock_) return clock_();
    if (auto* loop = pf::EventLoop::currentOrNull()) return loop->wallNow();
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void RateLimiter::refill() {
    int64_t t = now();
    // A clock that stands still or steps back adds nothing.
    if (t <= lastRefill_) return;
    availableTokens_ = std::min(capacity_, availableTokens_ + (t - lastRefill_) / 1000.0 * refillPerSecond_);
    lastRefill_ = t;
}

bool RateLimiter::tryConsume() {
    refill();
    // A fraction is enough: 0.2 passes and leaves -0.8, which must refill above 0 before the next
    // success.
    if (availableTokens_ > 0) {
        availableTokens_ -= 1;
        return true;
    }
    return false;
}

}  // namespace zt
