#pragma once

#include <functional>

#include "game/OfflineGameFacts.h"
#include "savegame/WorkerSearch.h"

namespace zt {

/// What the Trilha controller reads from the app: the facts every offline game reads, where the
/// bot's search runs (the background worker in the app; at once when no hook is set), the draw of
/// the starting seat, and the shuffle seed of the bot's searches (in the app, drawn
/// from the local games' shared generator).
struct TrilhaFacts : OfflineGameFacts {
    WorkerSearch::Hook search;
    /// True when the user starts; a fair coin of the unseeded generator when unset.
    std::function<bool()> userStarts;
    /// The seed of each search's shuffle: 0 (the unseeded generator) when unset.
    std::function<uint32_t()> searchSeed;

    static TrilhaFacts fromApp();
    /// The app's hook for the bot's search: the published search, run on the background worker.
    static WorkerSearch::Hook appSearch();
    static void installWorker();
    void runSearch(const pf::List& args, WorkerSearch::Done done, WorkerSearch::Failed failed) const;
    bool southStarts() const;
    uint32_t seed() const { return searchSeed ? searchSeed() : 0; }
};

}  // namespace zt
