#pragma once

#include <cstdint>
#include <vector>

#include "solitaire/system/SolitaireFacts.h"

namespace zt {

/// Hands out seeds of easy Klondike deals of one draw mode, each at most once on a device:
/// the seeds given are kept in the store under "usedSolitaireSeeds" and the mode digit.
class SolitaireSeed {
  public:
    SolitaireSeed(int mode, const SolitaireFacts& facts);

    /// A seed of the mode's table not given before (now marked as given), or 0 when none is left.
    uint32_t getSeed();

    /// The draw-one and draw-three tables.
    static const std::vector<uint32_t>& seedMode1();
    static const std::vector<uint32_t>& seedMode3();
    static const char* storeKey(int mode);

    int gameMode = 1;
    std::vector<uint32_t> usedSeeds;

  private:
    const SolitaireFacts& facts_;
};

}  // namespace zt
