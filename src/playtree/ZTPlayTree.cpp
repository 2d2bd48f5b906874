/*
 * Grows a game tree within fixed limits and picks the move to play from it. The constructor does
 * all the building: it expands the root, shuffles its sons and then adds one level after another
 * until a limit is met. findBestComputerMove() expands nothing and only scores what the build left
 * behind, so a tree cut short still yields a move.
 */
#include "playtree/ZTPlayTree.h"

#include <climits>
#include <exception>

#include "utils/Logger.h"

namespace zt {

namespace {
Logger& playTreeLog() {
    static Logger& l = Logger::getLogger("playtree::ZTPlayTree");
    return l;
}
}  // namespace

const pf::Clock& ZTPlayTree::systemClock() {
    static const pf::SystemClock clock;
    return clock;
}

const pf::Clock& ZTPlayTree::stillClock() {
    static const pf::ManualClock clock;
    return clock;
}

// The clock is held by reference and must outlive the tree. The local generator may be lent to
// build() because the build ends inside the constructor.
ZTPlayTree::ZTPlayTree(ZTPlayTreeNodePtr rootNode, int maxDepth, int maxNodes, const pf::Clock& clock,
                       Random* shuffleSource)
    : root(std::move(rootNode)), clock_(clock) {
    Random unseeded(0);
    build(maxDepth, maxNodes, shuffleSource ? *shuffleSource : unseeded);
}

int ZTPlayTree::randomize(const ZTPlayTreeNodePtr&, const ZTPlayTreeNodePtr&) {
    Random unseeded(0);
    return unseeded.getNext() > 0.5 ? 1 : -1;
}

void ZTPlayTree::build(int maxDepth, int maxNodes, Random& shuffle) {
    start_ = clock_.monotonicMs();
    if (!root) return;
    // If this expansion throws, the root keeps no sons and findBestComputerMove() returns null.
    try {
        root->getSons(*this);
    } catch (const std::exception& e) {
        playTreeLog().exception("Error expanding the root", e);
        return;
    }
    auto& rootSons = *root->sons;
    // With a single son there is nothing to compare, so no deeper level is built.
    if (rootSons.size() < 2) return;

    // A real shuffle: every order equally likely (a sort with a random
    // comparison is neither uniform nor safe for every sort).
    for (size_t i = rootSons.size() - 1; i > 0; --i)
        std::swap(rootSons[i], rootSons[Random::toIndex(shuffle.getNext(), static_cast<int>(i + 1))]);

    try {
        // Plain pointers are enough here: each node is owned by its parent's sons, which are set
        // once. The first pass finds the root already expanded and does not count its sons again.
        std::vector<ZTPlayTreeNode*> last{root.get()};
        while (true) {
            std::vector<ZTPlayTreeNode*> next;
            bool enough = false;
            for (ZTPlayTreeNode* node : last) {
                for (const auto& son : node->getSons(*this)) next.push_back(son.get());
                // Tested after a whole node has been expanded, so the cap can be passed: with a
                // cap of 100, a count of 98 and seven new sons, the build stops at 105.
                if (nodeCount > maxNodes) {
                    playTreeLog().info("Enough nodes!");
                    enough = true;
                    break;
                }
                if (elapsed() > TIME_BUDGET_MS) {
                    playTreeLog().info("Time's up for expanding current level!");
                    break;
                }
            }
            // Leaving here skips the depth count, so a level cut off by the node cap is not
            // counted, while one cut off by time is.
            if (enough) break;
            ++depth;
            if (depth == maxDepth) {
                playTreeLog().info("Max depth reached {}", depth);
                break;
            }
            if (next.empty()) {
                playTreeLog().info("No more nodes!");
                break;
            }
            last = std::move(next);
            // The break inside the level only ends that level; this test ends the build.
            if (elapsed() > TIME_BUDGET_MS) {
                playTreeLog().info("Time's up for expanding to the next level!");
                break;
            }
        }
    } catch (const std::exception& e) {
        playTreeLog().exception("Error building the play tree", e);
    }
    playTreeLog().info("{} nodes generated in {} miliseconds (depth {})", getNodeCount(), elapsed(), depth);
}

ZTPlayTreePlayPtr ZTPlayTree::findBestComputerMove() {
    int best = INT_MIN;
    ZTPlayTreePlayPtr move;
    const auto* sons = root ? root->getSonsNoExpand() : nullptr;
    if (!sons) return nullptr;
    for (const auto& son : *sons) {
        // Each son gets the full window, so the scores are exact and can be compared. The strict
        // test below keeps the first of equals.
        const int value = son->getMinMax(depth - 1, INT_MIN, INT_MAX);
        if (value > best) {
            best = value;
            move = son->getPlay();
        }
    }
    return move;
}

}  // namespace zt
