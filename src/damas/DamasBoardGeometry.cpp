/*
 * Converts between board numbers, columns and piece-layer points; numberAt() undoes markPoint()'s
 * layout by trying a row's four squares with column().
 */
#include "damas/DamasBoardGeometry.h"

#include <cmath>

namespace zt {

int DamasBoardGeometry::column(int n, bool italian) {
    // Rows alternate the offset: in the standard pattern number 0 is in column 0 and 4 in column
    // 1; Italian swaps them.
    const bool odd = rowFromBottom(n) % 2 == 1;
    return 2 * (n % 4) + ((odd != italian) ? 1 : 0);
}

pf::Point DamasBoardGeometry::piecePoint(int n, bool italian) {
    return {PIECE_X + STEP * column(n, italian), PIECE_Y + STEP * (7 - rowFromBottom(n))};
}

pf::Point DamasBoardGeometry::markPoint(int n, bool italian) {
    const pf::Point p = piecePoint(n, italian);
    return {p.x - MARK_DX, p.y - MARK_DY};
}

int DamasBoardGeometry::numberAt(double x, double y, bool italian) {
    // Floor keeps points left of the board negative, where a plain cast could give column 0.
    const int col = static_cast<int>(std::floor((x - (PIECE_X - MARK_DX)) / STEP));
    const int rowTop = static_cast<int>(std::floor((y - (PIECE_Y - MARK_DY)) / STEP));
    if (col < 0 || col > 7 || rowTop < 0 || rowTop > 7) return -1;
    const int row = 7 - rowTop;
    for (int k = 0; k < 4; ++k) {
        const int n = 4 * row + k;
        if (column(n, italian) == col) return n;
    }
    return -1;
}

}  // namespace zt
