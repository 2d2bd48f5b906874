#pragma once

namespace zt::damas {

/// One square of the engine's board: who stands on it (0 for nobody, 1 or 2) and whether the
/// piece is a king. Emptying a square leaves its king flag as it was; on an empty square the
/// flag means nothing.
struct Cell {
    /// The player value of the shared off-board cell: neither empty nor a side, so that every
    /// test for an empty square or a piece fails on it.
    static constexpr int OFF_BOARD = -1;

    int player = 0;
    bool king = false;

    Cell deepCopy() const { return *this; }
};

}  // namespace zt::damas
