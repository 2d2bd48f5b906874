#pragma once

#include <string>
#include <utility>
#include <vector>

#include "backgammon/system/BackgammonTable.h"

namespace zt::test {

/// Where a side's pieces stand: (index, count) pairs; the pieces not named are borne off.
using Placing = std::vector<std::pair<int, int>>;

/// A begun board with the pieces placed as given (ids in the order named), the side to move set.
BackgammonTablePtr makeBoard(const Placing& south, const Placing& north, const std::string& toMove = "SOUTH");
/// A new game's board, begun, with the side to move set.
BackgammonTablePtr openingBoard(const std::string& toMove = "SOUTH");
/// A move as "from>to" ("3>0/-3" for a bear-off that names where its die reaches, "+" for a hit).
std::string moveText(const BackgammonMove& move);
std::vector<std::string> moveTexts(const std::vector<BackgammonMovePtr>& moves);

}  // namespace zt::test
