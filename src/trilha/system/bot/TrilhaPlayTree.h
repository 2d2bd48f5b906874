#pragma once

#include <array>
#include <memory>

#include "platform/value/List.h"
#include "playtree/ZTPlayTree.h"
#include "trilha/system/TrilhaGameMode.h"
#include "trilha/system/bot/TrilhaPlay.h"

namespace zt {

/// The Trilha bot's search: the shared play tree over Trilha positions, bounded by its depth, a
/// fixed node budget and the tree's time budget.
class TrilhaPlayTree : public ZTPlayTree {
  public:
    static constexpr const char* WORKER_CLASS = "TrilhaBot";
    /// About 100 bytes a node: some 6 MB at most, whatever the machine has free.
    static constexpr int MAX_NODES = 60000;

    TrilhaPlayTree(const std::array<int, 24>& board, TrilhaGameMode mode, int maxDepth, int myColor,
                   int numOfPlays, const pf::Clock& clock = systemClock(), Random* shuffle = nullptr);
    /// The node budget: a fixed cap (the ply count does not change it).
    static int getMaxNodes(int numOfPlays);
    TrilhaPlayPtr best();

    /// The worker's function: [24 board values, phase text, depth, bot value, placements, shuffle seed,
    /// on real time] -> [origin index, destination index], or [] without a play. With "on real time"
    /// false the tree stops at its depth and node cap only; left out, it counts as true. Throws
    /// std::invalid_argument for a request that is not a position.
    static pf::Value think(const pf::List& args);
};

}  // namespace zt
