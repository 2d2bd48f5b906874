#pragma once

#include <cstdint>

#include "system/SysContainer2.h"
#include "utils/Random.h"

namespace zt::test {

/// While it lives, the shared shuffle of the offline engines starts from one seed, so a training
/// table deals the same cards (and its loop-side bots draw the same numbers) on every run; left
/// unseeded it draws from the system's source and a test would meet a different deal each time.
/// A test may still set a seed of its own. At the end the shuffle draws its own seeds again.
struct SeededDeals {
    static constexpr uint32_t SEED = 4242;
    SeededDeals() { SysContainer2::rd() = Random(SEED); }
    ~SeededDeals() { SysContainer2::rd() = Random(0); }
    SeededDeals(const SeededDeals&) = delete;
    SeededDeals& operator=(const SeededDeals&) = delete;
};

}  // namespace zt::test
