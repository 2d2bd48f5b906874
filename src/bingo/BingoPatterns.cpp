/*
 * Lists the winning lines of a 25-cell card and tests a card against them. Both orders are built
 * from the same row, column, diagonal and corner lists: grouped by kind for firstComplete, rows
 * and columns interleaved for oneToGo. What counts as marked is left to the predicate the caller
 * passes.
 */
#include "bingo/BingoPatterns.h"

namespace zt {

namespace {

// Cells run down the columns, so a row steps by 5: row(2) is 3, 8, 13, 18, 23.
std::vector<int> row(int r) {
    return {r + 1, r + 6, r + 11, r + 16, r + 21};
}

std::vector<int> column(int c) {
    return {5 * c + 1, 5 * c + 2, 5 * c + 3, 5 * c + 4, 5 * c + 5};
}

const std::vector<int> kDiagonalDown = {1, 7, 13, 19, 25};
const std::vector<int> kDiagonalUp = {5, 9, 13, 17, 21};
const std::vector<int> kCorners = {1, 5, 21, 25};

}  // namespace

const std::vector<std::vector<int>>& BingoPatterns::claimOrder() {
    static const std::vector<std::vector<int>> order = [] {
        std::vector<std::vector<int>> o;
        for (int r = 0; r < 5; ++r) o.push_back(row(r));
        for (int c = 0; c < 5; ++c) o.push_back(column(c));
        o.push_back(kDiagonalDown);
        o.push_back(kDiagonalUp);
        o.push_back(kCorners);
        return o;
    }();
    return order;
}

// When several patterns are complete the lowest index wins, so a full row hides a full column; a
// card with none gives nullopt.
std::optional<size_t> BingoPatterns::firstComplete(const std::function<bool(int)>& counts) {
    const auto& order = claimOrder();
    for (size_t i = 0; i < order.size(); ++i) {
        bool all = true;
        for (int cell : order[i]) all = all && counts(cell);
        if (all) return i;
    }
    return std::nullopt;
}

const std::vector<std::vector<int>>& BingoPatterns::ringOrder() {
    static const std::vector<std::vector<int>> order = [] {
        std::vector<std::vector<int>> o;
        for (int i = 0; i < 5; ++i) {
            o.push_back(row(i));
            o.push_back(column(i));
        }
        o.push_back(kDiagonalDown);
        // numbers[4 - i][i]: bottom left to top right.
        o.push_back(kDiagonalUp);
        o.push_back(kCorners);
        return o;
    }();
    return order;
}

std::vector<int32_t> BingoPatterns::oneToGo(const BingoCard& card, const std::function<bool(int)>& done) {
    std::vector<int32_t> out;
    for (const auto& pattern : ringOrder()) {
        int count = 0;
        int32_t last = 0;
        for (int cell : pattern) {
            const int32_t n = card.numberAt(cell);
            // The number's cell is the first cell of the card holding it.
            const int at = n > 0 ? card.cellOf(n).value_or(cell) : cell;
            // Cells holding 0 or -1 count as done without asking done().
            if (n == 0 || n == -1 || done(at))
                ++count;
            else
                last = n;
        }
        const int needed = pattern.size() == 4 ? 3 : 4;
        // A row of 4, 18, -1, 50, 66 with only 66 not done counts 4 and yields 66. A number that
        // would finish two patterns is listed twice.
        if (count == needed && last > 0) out.push_back(last);
    }
    return out;
}

}  // namespace zt
