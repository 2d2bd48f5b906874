/*
 * Connects the checkers bot's search to the background worker, and runs it in place when no hook
 * is set. Both routes use one function table, so they offer the same search under the same name.
 */
#include "damas/system/DamasFacts.h"

#include "damas/system/CheckersBot.h"

namespace zt {

namespace {

const WorkerSearch::Functions& damasWorkerFunctions() {
    static const WorkerSearch::Functions functions = {{"think", &damas::CheckersBot::think}};
    return functions;
}

}  // namespace

DamasFacts DamasFacts::fromApp() {
    DamasFacts f;
    f.readFromApp();
    f.search = appSearch();
    return f;
}

WorkerSearch::Hook DamasFacts::appSearch() {
    installWorker();
    return WorkerSearch::onWorker(damas::CheckersBot::WORKER_CLASS);
}

void DamasFacts::installWorker() {
    // The initializer of a local static runs once, so repeated calls of appSearch do not publish
    // again.
    static const bool done = [] {
        WorkerSearch::publish(damas::CheckersBot::WORKER_CLASS, damasWorkerFunctions());
        return true;
    }();
    (void)done;
}

void DamasFacts::runSearch(const pf::List& args, WorkerSearch::Done done, WorkerSearch::Failed failed) const {
    if (search)
        search("think", args, std::move(done), std::move(failed));
    else
        WorkerSearch::runHere(damas::CheckersBot::WORKER_CLASS, damasWorkerFunctions(), "think", args, done,
                              failed);
}

}  // namespace zt
