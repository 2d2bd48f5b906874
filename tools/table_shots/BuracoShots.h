#pragma once

#include <string>
#include <vector>

#include "TableShots.h"

namespace zt::tools {

/// The Buraco family tables of four and two seats.
std::vector<TableShots> buracoTableShots();
/// The Buraco family tables' points dialog and end-of-hand score sheet.
std::vector<TableShots> buracoScoreShots();
/// Every deck the Buraco tables offer, as a user who chose it sees it: the other seats' covered cards
/// in their rows beside the player's sorted hand, and the Vexa table's columns. Listed last: each
/// leaves its deck chosen in the store of the run.
std::vector<TableShots> buracoDeckShots();

}  // namespace zt::tools
