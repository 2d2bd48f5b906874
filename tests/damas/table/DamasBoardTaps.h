#pragma once

#include <set>

#include "damas/DamasGameScreen.h"
#include "platform/display/Point.h"

namespace zt::test {

/// The stage point of a board number's middle, read from the table's square marks.
inline pf::Point damasSquarePoint(const DamasGameScreen& table, int n) {
    if (n < 0 || n > 31 || table.squares.size() != 32) return {};
    const auto& square = table.squares[static_cast<size_t>(31 - n)];
    const pf::Rectangle r = square->getBounds(nullptr);
    return square->localToGlobal({r.width / 2, r.height / 2});
}

/// The board numbers whose squares are lit as targets ("blue2").
inline std::set<int> damasLitTargets(const DamasGameScreen& table) {
    std::set<int> out;
    if (table.squares.size() != 32) return out;
    for (int n = 0; n < 32; ++n) {
        const auto& square = table.squares[static_cast<size_t>(31 - n)];
        if (square->alpha() > 0 && square->currentLabel() == "blue2") out.insert(n);
    }
    return out;
}

}  // namespace zt::test
