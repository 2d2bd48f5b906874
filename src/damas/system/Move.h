#pragma once

#include <optional>
#include <string>

#include "damas/system/Coordinate.h"
#include "damas/system/GameOver.h"

namespace zt::damas {

/// One single step of a checkers piece; a capture sequence is a chain of steps by one piece.
/// In a generated step `king` tells whether the piece is a king before the step; in the step
/// makeMove returns, whether it is one after it (crowning included).
class Move {
  public:
    Move(Coordinate begin, Coordinate end, std::optional<Coordinate> jump, int p, bool k,
         std::optional<GameOver> over = std::nullopt)
        : coordBegin(begin), coordEnd(end), jumpOver(jump), player(p), king(k), gameOver(over) {}

    /// "begin, row: 5, col: 1, end, row: 4, col: 0".
    std::string toString() const;
    /// "5,1,4,0": the move record's form of a step.
    std::string toStringShort() const;
    bool isUpLeftMove() const { return coordEnd.row < coordBegin.row && coordEnd.col < coordBegin.col; }
    bool isUpRightMove() const { return coordEnd.row < coordBegin.row && coordEnd.col > coordBegin.col; }
    bool isDownLeftMove() const { return coordEnd.row > coordBegin.row && coordEnd.col < coordBegin.col; }
    bool isDownRightMove() const { return coordEnd.row > coordBegin.row && coordEnd.col > coordBegin.col; }
    bool captures() const { return jumpOver.has_value(); }
    Move deepCopy() const { return *this; }

    Coordinate coordBegin;
    Coordinate coordEnd;
    std::optional<Coordinate> jumpOver;
    int player;
    bool king;
    std::optional<GameOver> gameOver;
};

}  // namespace zt::damas
