/*
 * Turns a numeric seed into a 32-bit state and steps it with shifts and xors, while state 0 takes
 * its draws from a per-thread Mersenne Twister.
 */
#include "utils/Random.h"

#include <cmath>
#include <random>

namespace zt {

namespace {
double systemDraw() {
    thread_local std::mt19937_64 gen{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(gen);
}
}  // namespace

Random Random::fromNumber(double seed) {
    if (!std::isfinite(seed)) return Random(0);
    double t = std::trunc(seed);
    double m = std::fmod(t, 4294967296.0);
    if (m < 0) m += 4294967296.0;
    return Random(static_cast<uint32_t>(m));
}

double Random::getNext() {
    if (r_ == 0) return systemDraw();
    // Each step is invertible, so a nonzero state never becomes 0 and never slips into system
    // draws.
    r_ ^= r_ << 21;
    r_ ^= r_ >> 3;
    r_ ^= r_ << 4;
    return r_ * MAX_RATIO;
}

int Random::toIndex(double draw, int n) {
    if (n <= 0) return 0;
    int i = static_cast<int>(std::floor(draw * n));
    if (i >= n) return n - 1;
    if (i < 0) return 0;
    return i;
}

}  // namespace zt
