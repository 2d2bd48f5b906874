#pragma once

namespace zt {

/// One move found in the order of the tip (and of the duel bot): waste to foundation, column
/// to foundation, column to column, waste to column.
struct SolitaireTipMove {
    enum Kind { NONE, WASTE_TO_FOUNDATION, COLUMN_TO_FOUNDATION, COLUMN_TO_COLUMN, WASTE_TO_COLUMN };
    Kind kind = NONE;
    int card = -1;
    /// Source pile (0 the waste, 1 to 7 a column) and target column (0 for a foundation).
    int from = 0;
    int to = 0;

    explicit operator bool() const { return kind != NONE; }
};

}  // namespace zt
