#pragma once

#include "platform/display/Point.h"

namespace zt {

/// Where the checkers table's squares are. A board number (0–31) names a dark square as the user
/// sees the board: 0 the leftmost of the bottom row, rows of four from the bottom up. The square
/// index (31 − board number) orders the squares from the top right. Points are in the piece
/// layer's units: a piece stands at its square's piece point, the square's mark 10.4, 7.2 up
/// and left of it.
class DamasBoardGeometry {
  public:
    static constexpr double STEP = 66.6;
    static constexpr double PIECE_X = 19.4;
    static constexpr double PIECE_Y = 11;
    static constexpr double MARK_DX = 10.4;
    static constexpr double MARK_DY = 7.2;

    static bool onBoard(int n) { return n >= 0 && n < 32; }
    static int index(int n) { return 31 - n; }
    /// The column from the left (0–7); the Italian pattern shifts every row by one.
    static int column(int n, bool italian = false);
    static int rowFromBottom(int n) { return n / 4; }
    static pf::Point piecePoint(int n, bool italian = false);
    static pf::Point markPoint(int n, bool italian = false);
    /// The board number under a point of the piece layer; -1 off the dark squares.
    static int numberAt(double x, double y, bool italian = false);
};

}  // namespace zt
