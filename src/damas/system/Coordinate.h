#pragma once

#include <array>
#include <optional>
#include <string>

namespace zt::damas {

class Checkers;

/// One square of the engine's 8 × 8 board: row 0 is the bot's home row (the far side from
/// the user), a square is dark (playable) when row + col is even. Each dark square has two
/// numbers: its engine number (4 × row + col / 2) and its board number (31 − engine number),
/// which the table and the table protocol speak.
class Coordinate {
  public:
    /// Marks a light square in the conversion tables.
    static constexpr int x = -1;
    /// Both tables are laid out so that entry [row][7 − col] belongs to (row, col).
    static const std::array<std::array<int, 8>, 8> conversionTable;
    static const std::array<std::array<int, 8>, 8> conversionTable2;
    /// A capture table: in the [row][7 − col] layout, the board numbers of landing squares.
    using CaptureTable = std::array<std::array<std::optional<int>, 8>, 8>;

    /// Throws std::out_of_range for a row or column outside 0–7.
    Coordinate(int row, int col);

    bool equals(const Coordinate& other) const { return row == other.row && col == other.col; }
    bool operator==(const Coordinate& other) const { return equals(other); }
    Coordinate copy() const { return *this; }
    std::string toString() const;
    /// The engine number; the flag is the callers' habit and changes nothing.
    int toZentaroPos(bool flag = false) const;
    /// The board number (31 − engine number).
    int boardNumber() const { return 31 - toZentaroPos(); }

    /// The square of board number b; throws std::out_of_range for a number no dark square carries.
    static Coordinate converToAICoordinate(int b);
    /// The piece a move typed as its two squares jumps over: the first piece of the bot's side on
    /// the diagonal walk from begin towards end, or none for a single step.
    static std::optional<Coordinate> getJumpOver(const Coordinate& begin, const Coordinate& end,
                                                 const Checkers& game);
    static CaptureTable createEmptyTable() { return {}; }
    static bool onBoard(int row, int col) { return row >= 0 && row < 8 && col >= 0 && col < 8; }

    int row = 0;
    int col = 0;
};

}  // namespace zt::damas
