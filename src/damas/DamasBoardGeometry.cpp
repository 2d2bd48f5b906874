#include "damas/DamasBoardGeometry.h"

#include <cmath>

namespace zt {

namespace {

bool oddRow(int n) {
    return n % 8 >= 4;
}

}  // namespace

int DamasBoardGeometry::column(int n, bool italian) {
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

std::optional<int> DamasBoardGeometry::forwardLeft(int n) {
    if (n >= 28 || n == 0 || n == 8 || n == 16 || n == 24) return std::nullopt;
    return n + 3 + (oddRow(n) ? 1 : 0);
}

std::optional<int> DamasBoardGeometry::forwardRight(int n) {
    if (n >= 28 || n == 7 || n == 15 || n == 23 || n == 31) return std::nullopt;
    return n + 4 + (oddRow(n) ? 1 : 0);
}

std::optional<int> DamasBoardGeometry::backLeft(int n) {
    if (n < 4 || n == 8 || n == 16 || n == 24) return std::nullopt;
    return n - 5 + (oddRow(n) ? 1 : 0);
}

std::optional<int> DamasBoardGeometry::backRight(int n) {
    if (n < 4 || n == 7 || n == 15 || n == 23 || n == 31) return std::nullopt;
    return n - 4 + (oddRow(n) ? 1 : 0);
}

std::optional<int> DamasBoardGeometry::step(int direction, int n) {
    if (!onBoard(n)) return std::nullopt;
    switch (direction) {
        case 0:
            return forwardLeft(n);
        case 1:
            return forwardRight(n);
        case 2:
            return backLeft(n);
        default:
            return backRight(n);
    }
}

const std::vector<std::vector<int>>& DamasBoardGeometry::queenMoveMap() {
    static const std::vector<std::vector<int>> map = {
        {24, 28},
        {16, 20, 25, 29},
        {8, 12, 17, 21, 26, 30},
        {0, 4, 9, 13, 18, 22, 27, 31},
        {1, 5, 10, 14, 19, 23},
        {2, 6, 11, 15},
        {3, 7},
        {1, 4, 8},
        {2, 5, 9, 12, 16},
        {3, 6, 10, 13, 17, 20, 24},
        {7, 11, 14, 18, 21, 25, 28},
        {15, 19, 22, 26, 29},
        {23, 27, 30},
    };
    return map;
}

}  // namespace zt
