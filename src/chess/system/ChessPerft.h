#pragma once

#include <cstdint>

namespace zt {

class Board;

/// Counts the leaf positions of the legal move tree to a depth: the standard
/// check of a move generator against published counts.
class ChessPerft {
  public:
    static uint64_t count(Board& board, int depth);
};

}  // namespace zt
