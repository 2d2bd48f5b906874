#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/OfflineGameFacts.h"
#include "platform/value/List.h"
#include "platform/value/Value.h"
#include "savegame/WorkerSearch.h"

namespace zt {

/// What the rummy engine reads from the app around it, besides the facts of
/// every offline game: the bot draw, the training set-up dialog, the
/// interstitial advert, the user's pass, a text of the local store (the
/// Chinchón card style) and the background worker's bridge. A hook left empty
/// answers a neutral default: bots 0, 1, 2; the dialog answers at once with
/// the easy level and no target; no advert; the searches run at once.
struct CachetaFacts : OfflineGameFacts {
    using SearchDone = WorkerSearch::Done;
    using SearchFailed = WorkerSearch::Failed;

    /// Three distinct bot indexes for "WEST", "NORTH" and "EAST".
    std::function<std::vector<int>()> drawBots;
    /// Shows the training set-up dialog and calls done with the level and the target (0: none).
    std::function<void(std::function<void(int level, int duration)> done)> chooseDifficulty;
    /// Asks for an in-game interstitial; answers whether one is shown.
    std::function<bool()> showInterstitial;
    /// The user has the pass (no adverts).
    std::function<bool()> passUser;
    /// Writes a text under a key of the local store.
    std::function<void(const std::string& key, const std::string& value)> storeText;
    /// Runs a meld function of CachetaMelds by name (on the worker when one runs) and answers
    /// through done, or through failed when it cannot; unset runs it at once.
    WorkerSearch::Hook search;

    /// The app's facts: the user, the store, the bots' names and the background worker's searches.
    /// The set-up dialog and the adverts are the table's to set.
    static CachetaFacts fromApp();
    /// Publishes the meld functions to the background worker (once, before it starts).
    static void installWorker();

    std::vector<int> bots() const;
    bool pass() const { return passUser && passUser(); }
    void runSearch(const std::string& function, const pf::List& args, SearchDone done,
                   SearchFailed failed) const;
};

}  // namespace zt
