#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "damas/system/Checkers.h"

namespace zt::damas {

/// A search node: a position of its own, the step that led to it and the node it came from.
/// The capture-sequence tree keeps its children in `owned`; the bot's search takes them from
/// getChildren and drops them as it leaves a node.
class Node {
  public:
    explicit Node(Checkers g, std::optional<Move> m = std::nullopt, const Node* p = nullptr)
        : game(std::move(g)), move(std::move(m)), parent(p), depth_(p ? p->getDepth() + 1 : 1) {}

    int getDepth() const { return depth_; }
    const std::optional<Move>& getMove() const { return move; }
    bool isLeaf() const { return game.gameOver.has_value(); }

    /// Material from player 1's side: a man counts 1 and a king 3.
    double getNonLeafScore() const;
    /// The material, or the result of a finished game (a win as the largest finite number).
    double getScore() const;
    /// Player 1, the maximizing side, is to move.
    bool getMaximize() const { return game.player == Checkers::MAXIMIZING_PLAYER; }
    /// One child for every legal next step, in the order of getPossibleMovess.
    std::vector<std::unique_ptr<Node>> getChildren() const;

    Checkers game;
    std::optional<Move> move;
    const Node* parent;
    std::vector<std::unique_ptr<Node>> owned;

  private:
    int depth_;
};

}  // namespace zt::damas
