#pragma once

#include <array>
#include <cstddef>
#include <memory>

#include "platform/value/List.h"
#include "playtree/ZTPlayTree.h"
#include "trilha/system/TrilhaGameMode.h"
#include "trilha/system/bot/TrilhaPlay.h"

namespace zt {

/// The Trilha bot's search: the shared play tree over Trilha positions, bounded by its depth, a
/// node budget from the free memory and the tree's time budget.
class TrilhaPlayTree : public ZTPlayTree {
  public:
    static constexpr const char* WORKER_CLASS = "TrilhaBot";
    /// The fewest nodes a search may build.
    static constexpr int MIN_NODES = 20;
    /// The most: the budget reaches it only with some 290 MB held free, more than a phone's runtime
    /// gives an app. A tree of that size takes about half a gigabyte; without the cap each search
    /// would leave more memory held for the next one to count, and the budget would grow search by
    /// search.
    static constexpr int MAX_NODES = 2000000;

    /// A search off the real clock (the tests' clock stands still) has this fixed budget in place of
    /// the free memory's, so that it is the same on every machine and in every run.
    static constexpr int UNTIMED_NODES = 60000;

    /// maxNodes below 0 takes the budget of the memory held free now (getMaxNodes).
    TrilhaPlayTree(const std::array<int, 24>& board, TrilhaGameMode mode, int maxDepth, int myColor,
                   int numOfPlays, const pf::Clock& clock = systemClock(), Random* shuffle = nullptr,
                   int maxNodes = -1);
    /// The node budget for the memory held free now (the ply count does not change it).
    static int getMaxNodes(int numOfPlays);
    /// 0.7 of the free bytes over 102 bytes a node, truncated, between MIN_NODES and MAX_NODES.
    static int nodeBudget(size_t freeBytes);
    TrilhaPlayPtr best();

    /// The worker's function: [24 board values, phase text, depth, bot value, placements, shuffle seed,
    /// on real time] -> [origin index, destination index], or [] without a play. With "on real time"
    /// false the tree stops at its depth and UNTIMED_NODES only; left out, it counts as true. Throws
    /// std::invalid_argument for a request that is not a position.
    static pf::Value think(const pf::List& args);
};

}  // namespace zt
