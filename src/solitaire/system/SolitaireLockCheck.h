#pragma once

#include "solitaire/system/SolitaireDeal.h"

namespace zt {

/// Whether a Klondike position has no useful move left, however the stock is cycled: no waste or
/// stock card the draws can bring up fits anywhere, and no face-up column card has a useful move.
/// Cards already home are not brought back down. A pure function of the position, so that it can
/// run on a copy in the background worker.
class SolitaireLockCheck {
  public:
    static bool checkLocked(const SolitaireDeal& deal, int buyQtd);
    /// A waste or stock card fits its foundation or any column.
    static bool checkDiscPossiblePlay(int card, const SolitaireDeal& deal);
    /// The face-up card at `pos` of column `col` (0 to 6) has a useful move.
    static bool checkColPossiblePlay(const SolitaireDeal& deal, int col, int pos);
    /// A useful move of a column card onto column `target` (the tip's and the unlock probe's rule).
    static bool usefulColumnMove(const SolitaireDeal& deal, int col, int pos, int target);
};

}  // namespace zt
