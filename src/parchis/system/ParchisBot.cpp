#include "parchis/system/ParchisBot.h"

#include <vector>

#include "parchis/system/ParchisSystem.h"

namespace zt {

namespace {

/// The best piece of one class so far: the one whose destination lies furthest along its path.
struct Best {
    int piece = -1;
    int index = -1;
    int tile = 0;

    void offer(int p, int pathIndex, int t) {
        if (pathIndex > index) {
            piece = p;
            index = pathIndex;
            tile = t;
        }
    }
    bool found() const { return piece >= 0; }
};

}  // namespace

std::optional<ParchisBot::Move> ParchisBot::choose(const ParchisSystem& referee, int level,
                                                   const std::function<int(int)>& draw) {
    const ParchisBoard& b = referee.board();
    const int p = referee.currentPlayerIndex;
    const int v = referee.currentDiceRoll;
    if (p < 0) return std::nullopt;
    auto move = [p](int piece, int tile) { return Move{ParchisBoard::pieceId(p, piece), tile}; };

    std::vector<std::pair<int, int>> candidates;
    Best capture, toSafe, exposed, plain;
    std::optional<Move> exit;
    for (int i = 0; i < ParchisBoard::PIECES; ++i) {
        if (referee.checkMove(i) != ParchisSystem::OK) continue;
        const int from = referee.tileOf(p, i);
        const int dest = *referee.destination(p, i, v);
        if (from == ParchisBoard::HOME) {
            // Out of home first, whatever was found before.
            exit = move(i, dest);
            break;
        }
        candidates.emplace_back(i, dest);
        if (level < 2) continue;
        const int index = b.pathIndex(p, dest);
        const auto& there = referee.boardTiles[static_cast<size_t>(dest)];
        const bool captures = there.size() == 1 && there[0][1] - '1' != p && !b.isSafe(dest);
        if (captures)
            capture.offer(i, index, dest);
        else if (b.isSafe(dest))
            toSafe.offer(i, index, dest);
        else if (!b.isSafe(from))
            exposed.offer(i, index, dest);
        else
            plain.offer(i, index, dest);
    }
    // Level 3 takes each preference; level 2 each on a draw of 0 out of 2.
    auto takes = [&](const Best& best) {
        return best.found() && (level == 3 || (level == 2 && draw(2) == 0));
    };
    if (!exit) {
        if (takes(capture)) return move(capture.piece, capture.tile);
        if (takes(toSafe)) return move(toSafe.piece, toSafe.tile);
        if (takes(exposed)) return move(exposed.piece, exposed.tile);
    }
    bool keepPlain = plain.found();
    if (level == 2 && (plain.found() || exit) && draw(2) == 1 && !candidates.empty() && v != b.exitNumber())
        keepPlain = false;
    if (exit) return exit;
    if (keepPlain) return move(plain.piece, plain.tile);
    if (candidates.empty()) return std::nullopt;
    const auto& [piece, tile] = candidates[static_cast<size_t>(draw(static_cast<int>(candidates.size())))];
    return move(piece, tile);
}

}  // namespace zt
