#pragma once

#include <cstdint>

namespace zt {

/// Reproducible 32-bit xorshift generator. The same seed gives the same
/// draws on every device, which is what lets a game seed replay a deal.
/// Seed 0 is not reproducible: every draw comes from the system's source.
class Random {
  public:
    /// 1 / (2^32 - 1), so a state of 0xFFFFFFFF gives exactly 1.0.
    static constexpr double MAX_RATIO = 2.3283064370807974e-10;

    explicit Random(uint32_t seed = 0) : r_(seed) {}
    /// A seed given as a number: fraction dropped, then taken modulo 2^32 (-1 -> 4294967295).
    static Random fromNumber(double seed);

    /// The next draw: in (0, 1] for a seeded generator (exactly 1.0 can come),
    /// in [0, 1) for seed 0.
    double getNext();
    uint32_t getSeed() const { return r_; }

    /// The one way to turn a draw into an index below n: a draw of exactly 1.0
    /// would give n, so it is clamped to n - 1. Returns 0 when n <= 0.
    static int toIndex(double draw, int n);
    /// getNext() turned into an index below n.
    int nextIndex(int n) { return toIndex(getNext(), n); }

  private:
    uint32_t r_;
};

}  // namespace zt
