#pragma once

#include <string>
#include <vector>

#include "damas/system/Checkers.h"

namespace zt::test {

/// A piece of a hand-made position: its square, its side and whether it is a king.
struct Placed {
    int row, col, player;
    bool king = false;
};

/// A position with only the given pieces and `toMove` to move.
inline damas::Checkers checkersPosition(int toMove, const std::vector<Placed>& pieces) {
    damas::Checkers g(toMove);
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c) g.setCell(r, c, damas::Checkers::EMPTY);
    for (const Placed& p : pieces) g.setCell(p.row, p.col, p.player, p.king);
    return g;
}

/// Steps as "r,c,r,c" texts, in order.
inline std::vector<std::string> stepTexts(const std::vector<damas::Move>& steps) {
    std::vector<std::string> out;
    for (const damas::Move& m : steps) out.push_back(m.toStringShort());
    return out;
}

}  // namespace zt::test
