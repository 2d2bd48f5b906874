#pragma once

#include <functional>
#include <vector>

#include "game/OfflineGameFacts.h"

namespace zt {

/// What a training engine that seats its own bots reads from its table, beyond the facts of every
/// offline game: the bot draw, the training level dialog and the table's match clock. A hook left
/// empty answers a neutral default (bots 0, 1 and 2; the dialog completes at once with level 1; no
/// clock).
struct TrainingGameFacts : OfflineGameFacts {
    /// Three distinct bot indexes for "WEST", "NORTH" and "EAST".
    std::function<std::vector<int>()> drawBots;
    /// Shows the training level dialog and calls done with the chosen level (1 to 3).
    std::function<void(std::function<void(int level)> done)> chooseLevel;
    /// Sets the table's match clock to have run for that many milliseconds.
    std::function<void(double elapsedMs)> restoreMatchClock;

    /// The drawn bot indexes, or 0, 1 and 2 when the draw gives fewer than three.
    std::vector<int> bots() const {
        std::vector<int> drawn = drawBots ? drawBots() : std::vector<int>{};
        if (drawn.size() < 3) drawn = {0, 1, 2};
        return drawn;
    }
    /// Asks for a level and runs start with it (at once with level 1 without a dialog).
    void askLevel(const std::function<void(int level)>& start) const {
        if (chooseLevel)
            chooseLevel(start);
        else
            start(1);
    }
    /// Sets the match clock again, when the table has one.
    void setMatchClock(double elapsedMs) const {
        if (restoreMatchClock) restoreMatchClock(elapsedMs);
    }
};

}  // namespace zt
