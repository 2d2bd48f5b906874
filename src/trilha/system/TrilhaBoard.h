#pragma once

#include <array>
#include <vector>

namespace zt {

/// The Trilha board as the controller, the table and the server number it: points 1 to 24 on three
/// rings (8r+1 top-left, 8r+2 bottom-right, 8r+3 bottom-left, 8r+4 top-right, 8r+5 top, 8r+6 bottom,
/// 8r+7 left and 8r+8 right midpoint), the 16 lines of three (end, middle, end), and the bot's
/// search indexes (8 × ring + place, clockwise from the left midpoint).
class TrilhaBoard {
  public:
    using Line = std::array<int, 3>;
    static constexpr int POINTS = 24;

    static const std::array<Line, 8>& horizontalNodes();
    static const std::array<Line, 8>& verticalNodes();
    /// Point number − 1 to search index.
    static const std::array<int, 24>& charPos();
    /// Search index to point number.
    static const std::array<int, 24>& translation();

    static bool isPoint(int p) { return p >= 1 && p <= POINTS; }
    /// The point's horizontal and vertical lines.
    static const Line& horizontalOf(int point);
    static const Line& verticalOf(int point);
    /// The points next to the point along its lines: horizontal first, then vertical; on each line
    /// the middle for an end, or the following then the preceding end for a middle.
    static std::vector<int> neighbours(int point);
    static bool areNeighbours(int a, int b);
};

}  // namespace zt
