#pragma once

#include <array>

#include "platform/display/Point.h"

namespace zt {

/// Where the chess table's squares are: a screen square is the column from the user's left plus
/// 8 times the line from the user's side (0 bottom left, 63 top right), whichever colour he plays.
/// The board clip takes presses in its own units (squares of 59 from 26, 26); the piece layer
/// places pieces and marks at anchors 66.6 apart. The piece on square s sits in slot 63 - s.
class ChessBoardGeometry {
  public:
    static constexpr unsigned TILE_SIZE = 59;
    static constexpr double BOARD_MARGIN = 26;
    static constexpr double PLAY_AREA = 8 * TILE_SIZE;
    static constexpr double ANCHOR_STEP = 66.6;
    static constexpr double ANCHOR_X = 39.2;
    static constexpr double ANCHOR_Y = 55;
    static constexpr int PIECE_OFFSET_X = 2;
    static constexpr int PIECE_OFFSET_Y = 5;
    static constexpr double MARK_OFFSET_X = -32;
    static constexpr double MARK_OFFSET_Y = -50.7;
    static constexpr double MARK_SIZE = 67.5;
    static constexpr double CAPTURED_PIECE_SCALE = 0.55;
    static constexpr double CAPTURED_PIECE_OFFSET_X = 13.9;
    static constexpr double CAPTURED_PIECE_OFFSET_Y = 27;

    /// The 64 anchors in the piece layer, in slot order (slot k = 8j + i is column 7 - i, row j
    /// from the top).
    static const std::array<pf::Point, 64>& boardPos();
    /// The anchor of a screen square; (0, 0) off the board.
    static pf::Point anchor(int square);
    static pf::Point piecePoint(int square);
    static pf::Point markPoint(int square);
    static int slot(int square) { return 63 - square; }
    static bool onBoard(int square) { return square >= 0 && square < 64; }

    /// The screen square under a point in the board clip's units, -1 off the board.
    static int squareAt(double x, double y);

    /// A hint arrow towards `to` from `from`: its rotation and the shift added to its place.
    struct Arrow {
        double rotation = 0;
        pf::Point shift;
    };
    static Arrow arrow(int from, int to);

    /// The slot of a piece given by a top-down square (the restore's numbering).
    static int slotOfTopDown(int topDown, bool userIsWhite);

    /// The n-th place of a captured row (0 first) from the row's origin: five to a row; a live
    /// capture spaces them 26.5 apart, a rebuilt row 26.
    static pf::Point capturedPlace(unsigned column, unsigned row, bool rebuilt);
};

}  // namespace zt
