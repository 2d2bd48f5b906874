/*
 * Supplies the engine's app-side answers, using a hook where one is set and a default where it is
 * empty. installWorker publishes the same function table that runSearch falls back on, so both
 * routes run the same meld functions.
 */
#include "scala40/system/Scala40Facts.h"

#include <set>

#include "savegame/WorkerSearch.h"
#include "scala40/system/Scala40System.h"

namespace zt {

std::vector<int> Scala40Facts::bots() const {
    std::vector<int> drawn = drawBots ? drawBots() : std::vector<int>{};
    // A draw that does not give three distinct indexes would seat one bot twice.
    if (drawn.size() == 3 && std::set<int>(drawn.begin(), drawn.end()).size() == 3) return drawn;
    return {0, 1, 2};
}

Scala40Facts Scala40Facts::fromApp() {
    Scala40Facts f;
    f.readFromApp();
    f.search = WorkerSearch::onWorker(Scala40System::WORKER_CLASS);
    return f;
}

void Scala40Facts::installWorker() {
    // The static's initializer runs once per process, so later calls publish nothing.
    static const bool done = [] {
        WorkerSearch::publish(Scala40System::WORKER_CLASS, Scala40System::workerFunctions());
        return true;
    }();
    (void)done;
}

void Scala40Facts::runSearch(const std::string& function, const pf::List& args, SearchDone done,
                             SearchFailed failed) const {
    // Callers must be ready for either callback before this returns, as without the hook the
    // search runs here.
    if (search)
        search(function, args, std::move(done), std::move(failed));
    else
        WorkerSearch::runHere(Scala40System::WORKER_CLASS, Scala40System::workerFunctions(), function, args,
                              done, failed);
}

void Scala40Facts::askLevel(std::function<void(int level)> done) const {
    if (chooseDifficulty)
        chooseDifficulty(std::move(done));
    else
        done(1);
}

}  // namespace zt
