/*
 * Expands a position at most once, reporting its sons to the tree, and scores it by minimax over
 * the sons that exist, falling back on evaluate() where there are none.
 */
#include "playtree/ZTPlayTreeNode.h"

#include <algorithm>
#include <climits>

#include "playtree/ZTPlayTree.h"

namespace zt {

const ZTPlayTreeNode::Sons& ZTPlayTreeNode::getSons(ZTPlayTree& tree) {
    if (!sons) {
        sons = expand();
        if (!sons->empty()) tree.increaseNodeCount(static_cast<int>(sons->size()));
    }
    return *sons;
}

int ZTPlayTreeNode::getMinMax(int remainingLevels, int a, int b) {
    if (!sons || sons->empty()) return evaluate();
    if (isMyTurn()) {
        int value = INT_MIN;
        for (const auto& son : *sons) {
            value = std::max(value, son->getMinMax(remainingLevels - 1, a, b));
            a = std::max(a, value);
            // The parent would not choose this branch: if it already has 5 (b = 5) and this node
            // has reached 7, further sons can only raise the 7.
            if (b <= a) break;
        }
        return value;
    }
    int value = INT_MAX;
    for (const auto& son : *sons) {
        value = std::min(value, son->getMinMax(remainingLevels - 1, a, b));
        b = std::min(b, value);
        if (b <= a) break;
    }
    return value;
}

}  // namespace zt
