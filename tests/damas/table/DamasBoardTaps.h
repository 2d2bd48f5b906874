#pragma once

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

}  // namespace zt::test
