#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "bingo/BingoCard.h"

namespace zt {

/// The winning lines of a card, as the hall checks them to draw the player's eye (the server
/// judges every claim). Cells are numbered 1 to 25 down the columns.
class BingoPatterns {
  public:
    /// The twelve patterns in the order the attention check tries them: the five rows, the five
    /// columns, the two diagonals, then the four corners.
    static const std::vector<std::vector<int>>& claimOrder();
    /// The index in claimOrder() of the first pattern whose every cell counts.
    static std::optional<size_t> firstComplete(const std::function<bool(int cell)>& counts);

    /// The twelve patterns in the order the one-to-go rings look at them (row i then column i for
    /// i from 0 to 4, the two diagonals, the corners), as cells.
    static const std::vector<std::vector<int>>& ringOrder();
    /// The numbers one short of a pattern: within each pattern a number is done when done(cell)
    /// holds; a five-cell pattern with four done, or the corners with three done, yields its last
    /// number not done (when above 0).
    static std::vector<int32_t> oneToGo(const BingoCard& card, const std::function<bool(int cell)>& done);
};

}  // namespace zt
