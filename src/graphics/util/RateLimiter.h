#pragma once

#include <cstdint>
#include <functional>

namespace zt {

/// A token bucket against floods: capacity tokens per window, refilled
/// continuously on the wall clock.
class RateLimiter {
  public:
    /// A full bucket. The clock gives wall milliseconds (the loop's wall clock when empty).
    RateLimiter(double capacity, double windowSeconds, std::function<int64_t()> wallClock = {});

    /// Refills, then takes one token when more than 0 are available.
    bool tryConsume();
    double getAvailableTokens() const { return availableTokens_; }

  private:
    void refill();
    int64_t now() const;

    double capacity_;
    double refillPerSecond_;
    double availableTokens_;
    int64_t lastRefill_;
    std::function<int64_t()> clock_;
};

}  // namespace zt
