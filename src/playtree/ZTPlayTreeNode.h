#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "playtree/ZTPlayTreePlay.h"

namespace zt {

class ZTPlayTree;
class ZTPlayTreeNode;
using ZTPlayTreeNodePtr = std::shared_ptr<ZTPlayTreeNode>;

/// One position of the play tree. A game derives from it to say how a
/// position expands, how it scores and whose turn it is.
class ZTPlayTreeNode {
  public:
    using Sons = std::vector<ZTPlayTreeNodePtr>;

    virtual ~ZTPlayTreeNode() = default;

    /// Expands once and remembers; the tree counts the sons made.
    const Sons& getSons(ZTPlayTree& tree);
    /// The sons, or null when the node was never expanded.
    const Sons* getSonsNoExpand() const { return sons ? &*sons : nullptr; }
    /// Alpha-beta minimax over the sons that exist; expands nothing. The
    /// remaining levels are passed on but do not end the search.
    virtual int getMinMax(int remainingLevels, int a, int b);
    /// The side that searches is to move here (a maximising node).
    virtual bool isMyTurn() const { return false; }
    /// The positions after each legal move, each knowing its move; empty when
    /// the position has no moves.
    virtual Sons expand() { return {}; }
    /// The score from the searching side's view; larger is better for it.
    virtual int evaluate() { return 0; }
    /// The move that led here from the parent.
    virtual ZTPlayTreePlayPtr getPlay() const { return nullptr; }

    /// Set once by the first expansion, never changed afterwards.
    std::optional<Sons> sons;
};

}  // namespace zt
