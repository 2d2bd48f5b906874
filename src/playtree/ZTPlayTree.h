#pragma once

#include <cstdint>

#include "platform/loop/Clock.h"
#include "playtree/ZTPlayTreeNode.h"
#include "utils/Random.h"

namespace zt {

/// A bounded game-tree search: the constructor grows the tree breadth first
/// within a depth, a node count and a time budget; the move is then chosen by
/// alpha-beta minimax over what was built.
class ZTPlayTree {
  public:
    static constexpr int64_t TIME_BUDGET_MS = 3000;

    /// Builds the tree. The clock measures the time budget; the shuffle of the
    /// root's sons draws from shuffleSource (the unseeded generator when none).
    ZTPlayTree(ZTPlayTreeNodePtr root, int maxDepth, int maxNodes, const pf::Clock& clock = systemClock(),
               Random* shuffleSource = nullptr);

    /// A comparison that answers 1 or -1 at random, whatever the nodes are.
    static int randomize(const ZTPlayTreeNodePtr& a, const ZTPlayTreeNodePtr& b);
    /// The move of the best root son (the first of equals in the shuffled
    /// order); null when the root has no sons or none scores above the lowest integer.
    ZTPlayTreePlayPtr findBestComputerMove();
    void increaseNodeCount(int size) { nodeCount += size; }

    static const pf::Clock& systemClock();
    /// A clock that never moves: a tree built on it stops at its depth and node cap only.
    static const pf::Clock& stillClock();

    ZTPlayTreeNodePtr root;
    /// Levels below the root counted by the build.
    int depth = 0;
    /// Nodes made so far, the root excluded.
    int nodeCount = 0;

  private:
    int getNodeCount() const { return nodeCount; }
    void build(int maxDepth, int maxNodes, Random& shuffle);
    int64_t elapsed() const { return clock_.monotonicMs() - start_; }

    const pf::Clock& clock_;
    int64_t start_ = 0;
};

}  // namespace zt
