#pragma once

#include <cstdint>
#include <string>

namespace zt {

/// Seeds the shared generator of the local deals and shows the seed on the table.
class LocalSystemSeedManager {
  public:
    /// Draws a seed when the shared generator is unseeded (below 1000 outside
    /// production, below 2147483647 in production) and puts a generator of it
    /// in place; otherwise keeps the generator. Either way it gives the seed
    /// the table shows: the generator's current state.
    static uint32_t prepareSeed();

    /// The table needs only setSeedText(text).
    template <class Table>
    static void generateNewSeed(Table& table) {
        table.setSeedText(std::to_string(prepareSeed()));
    }
};

}  // namespace zt
