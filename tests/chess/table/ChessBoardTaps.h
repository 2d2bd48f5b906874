#pragma once

#include "chess/ChessBoardGeometry.h"
#include "chess/ChessGameScreen.h"
#include "platform/display/Point.h"

namespace zt::test {

/// The stage point of a screen square's middle, read from the chess table's board clip.
inline pf::Point chessSquarePoint(const ChessGameScreen& table, int square) {
    using Geo = ChessBoardGeometry;
    auto board = table.getObj("board");
    if (!board) return {};
    const int col = square % 8, rowFromTop = 7 - square / 8;
    return board->localToGlobal({Geo::BOARD_MARGIN + (col + 0.5) * Geo::TILE_SIZE,
                                 Geo::BOARD_MARGIN + (rowFromTop + 0.5) * Geo::TILE_SIZE});
}

}  // namespace zt::test
