#pragma once

#include <array>

#include "trilha/system/TrilhaGameMode.h"

namespace zt {

/// The Trilha bot's static evaluation, always from the bot's side, and its end test. Boards are 24
/// cells by search index: 0 empty, 1 the user, 2 the bot.
class TrilhaBoardEvaluator {
  public:
    using Board = std::array<int, 24>;

    static int evaluate(const Board& board, int myColor, int color, int numOfPlays, TrilhaGameMode mode);
    /// The sum over every cell's two line pairs of (bot pieces)² − (opponent pieces)².
    static int evaluateMills(const Board& board, int myColor);
    /// Never in the placing phase; otherwise a side with fewer than three pieces or no free neighbour.
    static bool isGameOver(const Board& board, TrilhaGameMode mode);
    /// The pairs of a piece of `color` and an empty neighbour.
    static int mobility(const Board& board, int color);
    static int count(const Board& board, int color);
};

}  // namespace zt
