/*
 * Values a position from player 1's side and builds the positions one step further on.
 */
#include "damas/system/Node.h"

#include <limits>

namespace zt::damas {

// Kings are in countPieces as well: 5 pieces with 1 king against 6 men give 7 - 6 = 1.
double Node::getNonLeafScore() const {
    return game.countPieces(1) + 2 * game.countKingPieces(1) - game.countPieces(2) -
           2 * game.countKingPieces(2);
}

double Node::getScore() const {
    if (game.gameOver) {
        if (game.gameOver->victor == Checkers::PLAYER_ONE) return std::numeric_limits<double>::max();
        if (game.gameOver->victor == Checkers::PLAYER_TWO) return -std::numeric_limits<double>::max();
        return 0;
    }
    return getNonLeafScore();
}

std::vector<std::unique_ptr<Node>> Node::getChildren() const {
    const Checkers copy = game.deepCopy();
    std::vector<std::unique_ptr<Node>> out;
    for (const Move& step : copy.getPossibleMovess(copy.hadJump(), false)) {
        // Every child steps on its own copy, and its parent pointer needs this node to stay alive.
        Checkers child = copy.deepCopy();
        child.makeMove(step);
        out.push_back(std::make_unique<Node>(std::move(child), step, this));
    }
    return out;
}

}  // namespace zt::damas
