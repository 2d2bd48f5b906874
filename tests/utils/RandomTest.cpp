/*
 * Pins the generator to exact states, so a given seed must go on producing the same draws. Each
 * draw is the new state times MAX_RATIO, and getSeed exposes that state.
 */
#include <gtest/gtest.h>

#include "utils/Random.h"

using zt::Random;

TEST(Random, KnownSequences) {
    struct Case {
        uint32_t seed;
        uint32_t states[3];
    } cases[] = {{1, {40108049u, 75792675u, 1803092343u}}, {802, {3829937958u, 151662050u, 2648042942u}}};
    for (const auto& c : cases) {
        Random r(c.seed);
        for (uint32_t s : c.states) {
            double x = r.getNext();
            EXPECT_EQ(r.getSeed(), s);
            EXPECT_EQ(x, s * Random::MAX_RATIO);
        }
    }
    Random one(1);
    for (int i = 0; i < 3; ++i) one.getNext();
    one.getNext();
    EXPECT_EQ(one.getSeed(), 2676503753u);
}

TEST(Random, ContinuesFromItsSeedAndWrapsNegativeSeeds) {
    Random a(12345);
    a.getNext();
    Random b(a.getSeed());
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.getNext(), b.getNext());
    // Minus one wraps to 4294967295, the largest 32-bit value, and 3.9 below loses its fraction.
    Random m = Random::fromNumber(-1), u(4294967295u);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(m.getNext(), u.getNext());
    EXPECT_EQ(Random::fromNumber(3.9).getSeed(), 3u);
}

// Zero means no fixed sequence, so the draws cannot be compared with known numbers.
TEST(Random, SeedZeroUsesTheSystemAndStaysZero) {
    Random r(0);
    double x = r.getNext(), y = r.getNext();
    EXPECT_EQ(r.getSeed(), 0u);
    EXPECT_GE(x, 0.0);
    EXPECT_LT(x, 1.0);
    EXPECT_NE(x, y);
}

// A draw of 1.0 over 52 items would give index 52, one past the end, so it is held at 51.
TEST(Random, IndexIsClampedWhenTheDrawIsExactlyOne) {
    EXPECT_EQ(Random::toIndex(1.0, 52), 51);
    EXPECT_EQ(Random::toIndex(0.0, 52), 0);
    EXPECT_EQ(Random::toIndex(0.999, 10), 9);
    EXPECT_EQ(Random::toIndex(0.5, 0), 0);
    // The state 0xFFFFFFFF is reachable and gives exactly 1.0.
    EXPECT_EQ(4294967295u * Random::MAX_RATIO, 1.0);
}
