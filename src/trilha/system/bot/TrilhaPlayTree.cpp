/*
 * Runs the bot's search for one position and hands back the play as a pair of search indexes.
 * think checks the request, builds the tree with its clock, shuffle and node limit, and calls
 * best, which takes the move found by the shared ZTPlayTree. Each call builds its own tree and
 * random source.
 */
#include "trilha/system/bot/TrilhaPlayTree.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/loop/Memory.h"
#include "trilha/system/bot/TrilhaPlayTreeNode.h"

namespace zt {

TrilhaPlayTree::TrilhaPlayTree(const std::array<int, 24>& board, TrilhaGameMode mode, int maxDepth,
                               int myColor, int numOfPlays, const pf::Clock& clock, Random* shuffle,
                               int maxNodes)
    : ZTPlayTree(TrilhaPlayTreeNode::construct1(board, numOfPlays, mode, myColor), maxDepth,
                 maxNodes < 0 ? getMaxNodes(numOfPlays) : maxNodes, clock, shuffle) {}

int TrilhaPlayTree::getMaxNodes(int) {
    return nodeBudget(pf::Memory::heldFreeBytes());
}

int TrilhaPlayTree::nodeBudget(size_t freeBytes) {
    const double nodes = std::trunc(0.7 * static_cast<double>(freeBytes) / 102);
    // The clamp works on the double, before the cast, because a value beyond int has no defined
    // conversion. 100,000,000 free bytes give 686,274 nodes, while 1,000 bytes give 6 and are
    // raised to 20.
    return static_cast<int>(std::clamp(nodes, double(MIN_NODES), double(MAX_NODES)));
}

TrilhaPlayPtr TrilhaPlayTree::best() {
    // The cast yields null when the search returns no play, and think turns that into an empty
    // list.
    return std::dynamic_pointer_cast<TrilhaPlay>(findBestComputerMove());
}

pf::Value TrilhaPlayTree::think(const pf::List& args) {
    if (args.size() < 6 || !args.at(0).list() || args.at(0).list()->size() != 24)
        throw std::invalid_argument("a Trilha search needs 24 board values");
    std::array<int, 24> board{};
    for (size_t i = 0; i < 24; ++i) {
        board[i] = args.at(0).list()->at(i).toInt();
        if (board[i] < 0 || board[i] > 2) throw std::invalid_argument("a Trilha board value out of range");
    }
    const auto mode = TrilhaGameModes::fromText(args.at(1).toText());
    if (!mode) throw std::invalid_argument("an unknown Trilha phase: " + args.at(1).toText());
    const uint32_t seed = static_cast<uint32_t>(args.at(5).toNumber());
    // The tree receives a pointer to this object, so it is declared first and outlives the tree.
    Random shuffle(seed);
    const bool onRealTime = args.size() < 7 || args.at(6).toBoolean();
    TrilhaPlayTree tree(board, *mode, args.at(2).toInt(), args.at(3).toInt(), args.at(4).toInt(),
                        onRealTime ? systemClock() : stillClock(), &shuffle, onRealTime ? -1 : UNTIMED_NODES);
    const TrilhaPlayPtr play = tree.best();
    if (!play) return pf::Value(pf::List::make());
    return pf::Value(pf::List::make({pf::Value(play->getOrigPos()), pf::Value(play->getDestPos())}));
}

}  // namespace zt
