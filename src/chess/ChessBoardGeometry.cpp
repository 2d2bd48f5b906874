/*
 * Converts between the chess table's numberings and its pixels. Drawing goes from a screen square
 * through its slot to an anchor, to which piece and mark offsets are added, while presses go the
 * other way by dividing board units by the tile size.
 */
#include "chess/ChessBoardGeometry.h"

#include <cmath>

namespace zt {

const std::array<pf::Point, 64>& ChessBoardGeometry::boardPos() {
    // Built once, on first use. Slot 0 is the top right square: x = 39.2 + 7 * 66.6 = 505.4, y =
    // 55.
    static const std::array<pf::Point, 64> points = [] {
        std::array<pf::Point, 64> p{};
        for (int j = 0; j < 8; ++j)
            for (int i = 0; i < 8; ++i)
                p[static_cast<size_t>(8 * j + i)] = {ANCHOR_X + (7 - i) * ANCHOR_STEP,
                                                     ANCHOR_Y + j * ANCHOR_STEP};
        return p;
    }();
    return points;
}

pf::Point ChessBoardGeometry::anchor(int square) {
    if (!onBoard(square)) return {};
    return boardPos()[static_cast<size_t>(slot(square))];
}

pf::Point ChessBoardGeometry::piecePoint(int square) {
    const pf::Point a = anchor(square);
    return {a.x + PIECE_OFFSET_X, a.y + PIECE_OFFSET_Y};
}

pf::Point ChessBoardGeometry::markPoint(int square) {
    const pf::Point a = anchor(square);
    return {a.x + MARK_OFFSET_X, a.y + MARK_OFFSET_Y};
}

int ChessBoardGeometry::squareAt(double px, double py) {
    // NaN would slip through the range comparisons below and reach the integer casts.
    if (!std::isfinite(px) || !std::isfinite(py)) return -1;
    const double x = std::trunc(px) - BOARD_MARGIN;
    const double y = std::trunc(py) - BOARD_MARGIN;
    if (x < 0 || y < 0 || x >= PLAY_AREA || y >= PLAY_AREA) return -1;
    const int column = static_cast<int>(std::floor(x / TILE_SIZE));
    const int rowFromTop = static_cast<int>(std::floor(y / TILE_SIZE));
    // A press at (26, 26) is column 0, row 0 from the top, hence square 56.
    return column + (7 - rowFromTop) * 8;
}

ChessBoardGeometry::Arrow ChessBoardGeometry::arrow(int from, int to) {
    const int line = to / 8, column = to % 8;
    const int fromLine = from / 8, fromColumn = from % 8;
    const double s = MARK_SIZE;
    // The shift brings the turned mark back over its own place: half a turn about its corner moves
    // it by its full side both ways.
    if (column == fromColumn) return line > fromLine ? Arrow{0, {0, 0}} : Arrow{180, {s, s}};
    if (line == fromLine) return column > fromColumn ? Arrow{90, {s, 0}} : Arrow{270, {0, s}};
    if (column > fromColumn) return line > fromLine ? Arrow{45, {33.75, -12}} : Arrow{135, {79.5, 33.75}};
    return line < fromLine ? Arrow{225, {33.75, 79.5}} : Arrow{315, {-15, 33.75}};
}

int ChessBoardGeometry::slotOfTopDown(int e, bool userIsWhite) {
    if (e < 0 || e > 63) return -1;
    return userIsWhite ? 8 * (e / 8) + 7 - (e % 8) : 63 - e;
}

pf::Point ChessBoardGeometry::capturedPlace(unsigned column, unsigned row, bool rebuilt) {
    const double step = rebuilt ? 26 : 26.5;
    // Only x is truncated: in column 2 a live capture lands at 66 (66.9), a rebuilt one at 65
    // (65.9).
    return {std::trunc(step * column + CAPTURED_PIECE_OFFSET_X), 31.0 * row + CAPTURED_PIECE_OFFSET_Y};
}

}  // namespace zt
