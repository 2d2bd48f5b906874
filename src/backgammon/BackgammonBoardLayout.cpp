/*
 * Turns a column, a place in it and a side into whole pixels by interpolating between the ten
 * reference spots. pieceX() and pieceY() test for the tray first, then the bar, then the points.
 * slotOf() squeezes a column's height before pointY() spreads it between a row's first and fifth
 * checker. The marker calls reuse the checker calls, with fixed arguments for what a marker lacks.
 */
#include "backgammon/BackgammonBoardLayout.h"

#include <cmath>

namespace zt {

namespace {
int cut(double v) {
    return static_cast<int>(std::trunc(v));
}
}  // namespace

// Fifteen checkers stack in layers of 5, 4, 3, 2 and 1, the second and fourth shifted by half a
// checker: index 5 gives 0.5, 9 gives 1, 12 gives 1.5 and 14 rests on 2.
double BackgammonBoardLayout::slotOf(double index) {
    if (index <= 4) return index;
    if (index <= 8) return index - 4.5;
    if (index <= 11) return index - 8;
    if (index <= 13) return index - 10.5;
    return 2;
}

double BackgammonBoardLayout::pointY(int tile, double slot) const {
    if (tile <= 12) return y(7) + (y(8) - y(7)) / 4 * (4 - slot);
    return y(5) + (y(6) - y(5)) / 4 * slot;
}

int BackgammonBoardLayout::pieceX(int tile, bool bearOff, int index, const std::string& side) const {
    if (bearOff) return cut(landscape_ ? x(9) : x(9) + 15.1 * index);
    if (tile == 0 || tile == 25) {
        if (landscape_) return cut(x(6) + (x(7) - x(6)) / 2);
        return cut(side == "NORTH" ? (x(10) + x(3)) / 2 - 5 * index : (x(9) + x(1)) / 2 - 5 * index);
    }
    if (tile >= 1 && tile <= 6) return cut(x(7) + (x(8) - x(7)) / 5 * (6 - tile));
    if (tile >= 19 && tile <= 24) return cut(x(7) + (x(8) - x(7)) / 5 * (tile - 19));
    if (tile >= 7 && tile <= 12) return cut(x(5) + (x(6) - x(5)) / 5 * (12 - tile));
    return cut(x(5) + (x(6) - x(5)) / 5 * (tile - 13));
}

int BackgammonBoardLayout::pieceY(int tile, double index, const std::string& side, bool bearOff) const {
    if (bearOff) {
        const bool south = side != "NORTH";
        if (!landscape_) return cut(south ? y(9) : y(10));
        return cut(south ? y(3) + (y(4) - y(3)) / 14 * (14 - index) : y(1) + (y(2) - y(1)) / 14 * index);
    }
    const double slot = slotOf(index);
    if (tile == 0 || tile == 25) {
        if (landscape_) return cut(pointY(tile == 0 ? 1 : 24, slot) + (tile == 0 ? 10 : -10));
        return cut((tile == 0 ? y(10) : y(9)) - std::trunc(6 * slot));
    }
    return cut(pointY(tile, slot));
}

int BackgammonBoardLayout::highlightX(int tile, bool bearOff) const {
    return pieceX(tile, bearOff, -1, "");
}

int BackgammonBoardLayout::highlightY(int tile, double index, bool bearOff, bool capture) const {
    // pieceY()'s result is reduced by this, so a capture marker moves 30 toward the board's
    // middle: 74 becomes 104 in the upper row, 566 becomes 536 in the lower.
    const int offset = capture ? (tile >= 13 ? -30 : 30) : 0;
    return pieceY(tile, index, "SOUTH", bearOff) - offset;
}

}  // namespace zt
