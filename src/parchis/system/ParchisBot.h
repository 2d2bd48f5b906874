#pragma once

#include <functional>
#include <optional>
#include <string>

namespace zt {

class ParchisSystem;

/// The bots of both boards: for the referee's current player and value, the move of level 1
/// (easy), 2 (medium) or 3 (hard). Every level brings a piece out of home when it can. Level 1
/// otherwise moves a random movable piece; level 3 captures, else reaches a safe tile, else moves
/// a piece that stands exposed, else one on a safe tile, each time the one that gets furthest;
/// level 2 takes each of these preferences half of the time and falls back to a random piece.
/// Random choices come from `draw` (n outcomes -> 0..n-1), the game's generator.
class ParchisBot {
  public:
    struct Move {
        std::string pieceId;
        int tile = 0;
    };

    /// The bot's move; none when no piece of the current player may move.
    static std::optional<Move> choose(const ParchisSystem& referee, int level,
                                      const std::function<int(int)>& draw);
};

}  // namespace zt
