#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/OfflineGameFacts.h"
#include "platform/value/List.h"
#include "platform/value/Value.h"
#include "savegame/WorkerSearch.h"

namespace zt {

/// What the Scala 40 engine reads from the app around it beyond the facts of
/// every offline game: the table framework's bot draw, the training
/// difficulty dialog and the table's save switch. A hook left empty answers a
/// neutral default (bots 0, 1 and 2; the dialog completes at once with the
/// easy level; the save switch is ignored; the meld searches run at once).
struct Scala40Facts : OfflineGameFacts {
    /// Three distinct bot indexes for "WEST", "NORTH" and "EAST".
    std::function<std::vector<int>()> drawBots;
    /// Shows the difficulty dialog and calls done with the chosen level (1 to 3).
    std::function<void(std::function<void(int level)> done)> chooseDifficulty;
    /// The training set-up's bookkeeping of a first match played without it (the tutorial game).
    std::function<void()> skipLevelChoice;
    /// Sets the table's canSave (false for the tutorial game).
    std::function<void(bool)> setCanSave;
    /// Sets the table's scoreboard clock as already run for that many ms (a restored match).
    std::function<void(double ms)> setElapsed;
    using SearchDone = WorkerSearch::Done;
    using SearchFailed = WorkerSearch::Failed;
    /// Runs a meld function of the engine's worker table by name (on the worker when one
    /// runs) and answers through done, or through failed when it cannot.
    WorkerSearch::Hook search;

    /// The app's facts: the user, the store, the bots' names and the worker's searches.
    /// The dialog and the save switch are the table's to set.
    static Scala40Facts fromApp();
    /// Publishes the meld functions to the background worker (once, before it starts).
    static void installWorker();

    std::vector<int> bots() const;
    void askLevel(std::function<void(int level)> done) const;
    void runSearch(const std::string& function, const pf::List& args, SearchDone done,
                   SearchFailed failed) const;
    void showElapsed(double ms) const {
        if (setElapsed) setElapsed(ms);
    }
    void canSave(bool on) const {
        if (setCanSave) setCanSave(on);
    }
};

}  // namespace zt
