/*
 * Holds the board's geometry as constant tables and answers adjacency from them. Each of the 24
 * points sits on exactly one horizontal and one vertical line, so neighbours() joins what those
 * two lines give and areNeighbours() searches the result. The tables are function-local statics,
 * built on first use and only read afterwards.
 */
#include "trilha/system/TrilhaBoard.h"

#include <algorithm>

namespace zt {

namespace {

// A number on none of the lines falls back to the first line, so a caller that needs a real answer
// tests isPoint first, as neighbours does.
const TrilhaBoard::Line& trilhaLineOf(const std::array<TrilhaBoard::Line, 8>& lines, int point) {
    for (const auto& line : lines)
        if (std::find(line.begin(), line.end(), point) != line.end()) return line;
    return lines.front();
}

// Appends without clearing, which lets two lines share one list. Line {9, 13, 12} gives 12 then 9
// for point 13, but only 13 for point 9.
void trilhaAlong(const TrilhaBoard::Line& line, int point, std::vector<int>& out) {
    if (line[1] == point) {
        out.push_back(line[2]);
        out.push_back(line[0]);
    } else {
        out.push_back(line[1]);
    }
}

}  // namespace

const std::array<TrilhaBoard::Line, 8>& TrilhaBoard::horizontalNodes() {
    static const std::array<Line, 8> lines = {{{1, 5, 4},
                                               {9, 13, 12},
                                               {17, 21, 20},
                                               {7, 15, 23},
                                               {24, 16, 8},
                                               {19, 22, 18},
                                               {11, 14, 10},
                                               {3, 6, 2}}};
    return lines;
}

const std::array<TrilhaBoard::Line, 8>& TrilhaBoard::verticalNodes() {
    static const std::array<Line, 8> lines = {{{1, 7, 3},
                                               {9, 15, 11},
                                               {17, 23, 19},
                                               {5, 13, 21},
                                               {22, 14, 6},
                                               {20, 24, 18},
                                               {12, 16, 10},
                                               {4, 8, 2}}};
    return lines;
}

// Inverse of translation(): point 2 has index charPos()[1] = 5, and translation()[5] is 2. A
// change to one table needs the matching change to the other.
const std::array<int, 24>& TrilhaBoard::charPos() {
    static const std::array<int, 24> table = {1,  5,  7, 3,  2,  6,  0,  4,  9,  13, 15, 11,
                                              10, 14, 8, 12, 17, 21, 23, 19, 18, 22, 16, 20};
    return table;
}

const std::array<int, 24>& TrilhaBoard::translation() {
    static const std::array<int, 24> table = {7,  1,  5,  4,  8,  2,  6,  3,  15, 9,  13, 12,
                                              16, 10, 14, 11, 23, 17, 21, 20, 24, 18, 22, 19};
    return table;
}

const TrilhaBoard::Line& TrilhaBoard::horizontalOf(int point) {
    return trilhaLineOf(horizontalNodes(), point);
}

const TrilhaBoard::Line& TrilhaBoard::verticalOf(int point) {
    return trilhaLineOf(verticalNodes(), point);
}

std::vector<int> TrilhaBoard::neighbours(int point) {
    std::vector<int> out;
    if (!isPoint(point)) return out;
    trilhaAlong(horizontalOf(point), point, out);
    trilhaAlong(verticalOf(point), point, out);
    return out;
}

// False whenever either number is off the board: such a point has no neighbours and appears in no
// line.
bool TrilhaBoard::areNeighbours(int a, int b) {
    const auto n = neighbours(a);
    return std::find(n.begin(), n.end(), b) != n.end();
}

}  // namespace zt
