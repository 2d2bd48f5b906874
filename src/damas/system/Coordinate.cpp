/*
 * Translates between squares and the two numberings of the dark squares, and finds the piece a
 * typed move jumps over. Two fixed tables hold the numbers with their columns mirrored, so a
 * lookup by square reads index 7 − col and the search by number turns the index back the same way.
 */
#include "damas/system/Coordinate.h"

#include <stdexcept>

#include "damas/system/Checkers.h"

namespace zt::damas {

const std::array<std::array<int, 8>, 8> Coordinate::conversionTable = {{
    {x, 3, x, 2, x, 1, x, 0},
    {7, x, 6, x, 5, x, 4, x},
    {x, 11, x, 10, x, 9, x, 8},
    {15, x, 14, x, 13, x, 12, x},
    {x, 19, x, 18, x, 17, x, 16},
    {23, x, 22, x, 21, x, 20, x},
    {x, 27, x, 26, x, 25, x, 24},
    {31, x, 30, x, 29, x, 28, x},
}};

// Matching dark entries of the two tables add up to 31: (2, 4) is 10 in the first and 21 here.
const std::array<std::array<int, 8>, 8> Coordinate::conversionTable2 = {{
    {x, 28, x, 29, x, 30, x, 31},
    {24, x, 25, x, 26, x, 27, x},
    {x, 20, x, 21, x, 22, x, 23},
    {16, x, 17, x, 18, x, 19, x},
    {x, 12, x, 13, x, 14, x, 15},
    {8, x, 9, x, 10, x, 11, x},
    {x, 4, x, 5, x, 6, x, 7},
    {0, x, 1, x, 2, x, 3, x},
}};

Coordinate::Coordinate(int r, int c) : row(r), col(c) {
    if (!onBoard(r, c))
        throw std::out_of_range("Coordinate, wrong row: " + std::to_string(r) +
                                ", col: " + std::to_string(c));
}

std::string Coordinate::toString() const {
    return "Coord, r: " + std::to_string(row) + ", c: " + std::to_string(col);
}

int Coordinate::toZentaroPos(bool) const {
    // A light square yields x, so (0, 1) gives -1.
    return conversionTable[static_cast<size_t>(row)][static_cast<size_t>(7 - col)];
}

// Without the test against x, asking for -1 would return the first light square instead of
// throwing.
Coordinate Coordinate::converToAICoordinate(int b) {
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j)
            if (b != x && conversionTable2[static_cast<size_t>(i)][static_cast<size_t>(j)] == b)
                return Coordinate(i, 7 - j);
    throw std::out_of_range("converToAICoordinate, position not found: " + std::to_string(b));
}

std::optional<Coordinate> Coordinate::getJumpOver(const Coordinate& begin, const Coordinate& end,
                                                  const Checkers& game) {
    const int dr = end.row - begin.row;
    const int dc = end.col - begin.col;
    if (std::abs(dr) < 2 && std::abs(dc) < 2) return std::nullopt;
    // A zero difference counts as -1, which puts the first square beyond end, so a straight line
    // finds nothing. From (5, 1) to (2, 4) the walk visits (4, 2), (3, 3) and (2, 4).
    const int sr = dr > 0 ? 1 : -1;
    const int sc = dc > 0 ? 1 : -1;
    int r = begin.row + sr, c = begin.col + sc;
    while (onBoard(r, c) && (sr > 0 ? r <= end.row : r >= end.row) &&
           (sc > 0 ? c <= end.col : c >= end.col)) {
        // The user is always player 1: the piece he jumps is the bot's.
        if (game.getCell(r, c).player == Checkers::PLAYER_TWO) return Coordinate(r, c);
        r += sr;
        c += sc;
    }
    return std::nullopt;
}

}  // namespace zt::damas
