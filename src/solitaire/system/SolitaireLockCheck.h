#pragma once

#include "solitaire/system/SolitaireDeal.h"

namespace zt {

/// Whether a Klondike position has no useful move left, however the stock is cycled. A pure
/// function of the position, so that it can run on a copy in the background worker. It may
/// answer "not locked" for a position that is in fact lost, but never "locked" while a useful
/// move remains.
class SolitaireLockCheck {
  public:
    static bool checkLocked(const SolitaireDeal& deal, int buyQtd);
    /// A waste or stock card fits its foundation or any column.
    static bool checkDiscPossiblePlay(int card, const SolitaireDeal& deal);
    /// The face-up card at `pos` of column `col` (0 to 6) has a useful move.
    static bool checkColPossiblePlay(const SolitaireDeal& deal, int col, int pos);
    /// A useful move of a column card onto column `target` (the tip's and the unlock probe's rule).
    static bool usefulColumnMove(const SolitaireDeal& deal, int col, int pos, int target);
    /// A foundation's top card could come back down onto a column and take a card that can move.
    static bool takeBackHelps(const SolitaireDeal& deal);
};

}  // namespace zt
