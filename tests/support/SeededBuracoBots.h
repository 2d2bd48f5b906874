#pragma once

#include "buraco/bot/BuracoBotSeams.h"
#include "support/SeededDeals.h"

namespace zt::test {

/// While it lives, the Buraco family tables' bots search with draws from one seed and stop at their
/// node caps only, so that with the seeded deals their play is the same on every run, however loaded
/// the machine: a time budget on the wall clock would cut a search short sooner on a busy machine.
struct SeededBuracoBots {
    SeededBuracoBots() { BuracoBotSeams::setSearchSeed(SeededDeals::SEED); }
    ~SeededBuracoBots() { BuracoBotSeams::setSearchSeed(0); }
    SeededBuracoBots(const SeededBuracoBots&) = delete;
    SeededBuracoBots& operator=(const SeededBuracoBots&) = delete;
};

}  // namespace zt::test
