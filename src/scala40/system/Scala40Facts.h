#pragma once

#include <functional>
#include <vector>

#include "game/OfflineGameFacts.h"

namespace zt {

/// What the Scala 40 engine reads from the app around it beyond the facts of
/// every offline game: the table framework's bot draw, the training
/// difficulty dialog and the table's save switch. A hook left empty answers a
/// neutral default (bots 0, 1 and 2; the dialog completes at once with the
/// easy level; the save switch is ignored).
struct Scala40Facts : OfflineGameFacts {
    /// Three distinct bot indexes for "WEST", "NORTH" and "EAST".
    std::function<std::vector<int>()> drawBots;
    /// Shows the difficulty dialog and calls done with the chosen level (1 to 3).
    std::function<void(std::function<void(int level)> done)> chooseDifficulty;
    /// Sets the table's canSave (false for the tutorial game).
    std::function<void(bool)> setCanSave;

    std::vector<int> bots() const;
    void askLevel(std::function<void(int level)> done) const;
    void canSave(bool on) const {
        if (setCanSave) setCanSave(on);
    }
};

}  // namespace zt
