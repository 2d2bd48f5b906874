#pragma once

#include <string>

namespace zt {

/// A play a domino bot weighs: the tile, the end it goes on and its score.
struct DominoBotPlay {
    DominoBotPlay() = default;
    DominoBotPlay(std::string p, int s, int sc = 0) : piece(std::move(p)), side(s), score(sc) {}

    std::string piece;
    int side = 0;
    int score = 0;

    std::string toString() const {
        return piece + " side " + std::to_string(side) + " score " + std::to_string(score);
    }
};

}  // namespace zt
