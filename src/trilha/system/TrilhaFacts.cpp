#include "trilha/system/TrilhaFacts.h"

#include "system/SysContainer2.h"
#include "trilha/system/bot/TrilhaPlayTree.h"
#include "utils/Random.h"

namespace zt {

namespace {

const WorkerSearch::Functions& trilhaWorkerFunctions() {
    static const WorkerSearch::Functions functions = {{"think", &TrilhaPlayTree::think}};
    return functions;
}

}  // namespace

TrilhaFacts TrilhaFacts::fromApp() {
    TrilhaFacts f;
    f.readFromApp();
    f.search = appSearch();
    // The shuffle of each search follows the local games' shared generator: the system's draws while
    // it is unseeded, a replay once a seed is set (a game's seed, a staff command, a test).
    f.searchSeed = [] {
        Random& shared = SysContainer2::rd();
        if (shared.getSeed() == 0) return 0u;
        shared.getNext();
        return shared.getSeed();
    };
    return f;
}

WorkerSearch::Hook TrilhaFacts::appSearch() {
    installWorker();
    return WorkerSearch::onWorker(TrilhaPlayTree::WORKER_CLASS);
}

void TrilhaFacts::installWorker() {
    static const bool done = [] {
        WorkerSearch::publish(TrilhaPlayTree::WORKER_CLASS, trilhaWorkerFunctions());
        return true;
    }();
    (void)done;
}

void TrilhaFacts::runSearch(const pf::List& args, WorkerSearch::Done done,
                            WorkerSearch::Failed failed) const {
    if (search)
        search("think", args, std::move(done), std::move(failed));
    else
        WorkerSearch::runHere(TrilhaPlayTree::WORKER_CLASS, trilhaWorkerFunctions(), "think", args, done,
                              failed);
}

bool TrilhaFacts::southStarts() const {
    if (userStarts) return userStarts();
    Random unseeded(0);
    return unseeded.getNext() < 0.5;
}

}  // namespace zt
