#pragma once

#include "game/OfflineGameFacts.h"
#include "savegame/WorkerSearch.h"

namespace zt {

/// What the checkers controller reads from the app: the facts every offline game reads, and
/// where the bot's search runs (the background worker in the app and in self-play; at once when no
/// hook is set).
struct DamasFacts : OfflineGameFacts {
    WorkerSearch::Hook search;

    static DamasFacts fromApp();
    /// The app's hook for the bot's search: the published search, run on the background worker.
    static WorkerSearch::Hook appSearch();
    /// Publishes the bot's search to the worker (once, before it starts).
    static void installWorker();
    void runSearch(const pf::List& args, WorkerSearch::Done done, WorkerSearch::Failed failed) const;
};

}  // namespace zt
