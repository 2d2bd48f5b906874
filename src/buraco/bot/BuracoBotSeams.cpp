#include "buraco/bot/BuracoBotSeams.h"

#include "buraco/tree/BuracoBotCodec.h"

namespace zt {

namespace {
const pf::Clock& tableClock() {
    static const pf::SystemClock clock;
    return clock;
}
uint32_t& seedOfSearches() {
    static uint32_t seed = 0;
    return seed;
}
}  // namespace

void BuracoBotSeams::install() {
    static const bool done = [] {
        BuracoWorkerRunner::install();
        return true;
    }();
    (void)done;
}

std::shared_ptr<BuracoBot> BuracoBotSeams::makeTableBot() {
    install();
    const uint32_t seed = seedOfSearches();
    // A seeded bot's own checks (a take it may justify) end at their node caps too.
    return std::make_shared<BuracoBot>(std::make_shared<BuracoWorkerRunner>(seed),
                                       seed != 0 ? BuracoBotCodec::stillClock() : tableClock());
}

void BuracoBotSeams::setSearchSeed(uint32_t seed) {
    seedOfSearches() = seed;
}

uint32_t BuracoBotSeams::searchSeed() {
    return seedOfSearches();
}

}  // namespace zt
