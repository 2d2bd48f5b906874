#pragma once

#include <array>
#include <memory>
#include <string>

#include "playtree/ZTPlayTreeNode.h"
#include "trilha/system/TrilhaGameMode.h"

namespace zt {

/// One position of the Trilha bot's tree: the board (24 cells by search index), the player who acts
/// here and what it does (place, move or remove), the play that led here and the ply count. The
/// bot's own board value travels with every node, so that searches never share a value.
class TrilhaPlayTreeNode : public ZTPlayTreeNode {
  public:
    using Board = std::array<int, 24>;
    using Pair = std::array<int, 2>;

    /// Neighbours and the two pairs completing each cell's lines, by search index.
    static const std::array<std::vector<int>, 24>& connections();
    static const std::array<std::array<Pair, 2>, 24>& mills();

    /// A root: the bot's position, the bot to act.
    static std::shared_ptr<TrilhaPlayTreeNode> construct1(const Board& board, int numOfPlays,
                                                          TrilhaGameMode mode, int myColor);
    /// A child.
    static std::shared_ptr<TrilhaPlayTreeNode> construct2(const Board& board, TrilhaGameMode mode, int color,
                                                          int origPos, int destPos, int numOfPlays,
                                                          int myColor);

    Sons expand() override;
    int evaluate() override;
    ZTPlayTreePlayPtr getPlay() const override;
    bool isMyTurn() const override { return color == myColor; }
    std::string toString() const { return printBoard(board); }

    static bool canRemove(int position, const Board& board, int color);
    static bool didMill(const Board& board, int position);
    static std::string printBoard(const Board& board);

    Board board{};
    int color = 0;
    TrilhaGameMode mode = TrilhaGameMode::PLACE_PIECES;
    int origPos = 0;
    int destPos = 0;
    int numOfPlays = 0;
    int myColor = 2;

  private:
    void addChild(Sons& out, Board next, int orig, int dest, bool mill, TrilhaGameMode otherwise) const;
};

}  // namespace zt
