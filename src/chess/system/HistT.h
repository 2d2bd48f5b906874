#pragma once

#include "chess/system/Move.h"

namespace zt {

/// The undo record of a move made: the move, the piece it took from its target
/// square (EMPTY for none, en passant included) and the state before it.
struct HistT {
    Move m;
    int capture = 0;
    int castle = 0;
    int ep = -1;
    int fifty = 0;
    int hash = 0;
};

}  // namespace zt
