#pragma once

#include <string>

namespace zt {

class Board;
class Random;

/// Positions in Forsyth-Edwards text, in either board layout: set-ups of tests,
/// tutorials and benchmarks, and a readable form of a position for logs.
class BoardSetup {
  public:
    /// Places the position on the board in the layout asked for, with new keys
    /// and an empty history; false (board untouched) for a text that is not a
    /// playable position (unknown letters, a row of the wrong length, a missing
    /// king, a pawn on a last row).
    static bool fromFen(Board& board, const std::string& fen, bool mirrored, Random& random);
    /// The position as Forsyth-Edwards text (with move numbers 0 and 1).
    static std::string toFen(const Board& board);
};

}  // namespace zt
