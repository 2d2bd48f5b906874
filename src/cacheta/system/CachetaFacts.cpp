/*
 * Supplies the engine's facts from the running app and sends meld searches to the worker or runs
 * them in place. Both ways use the same class name and function table, so a function is found
 * under the same name in each.
 */
#include "cacheta/system/CachetaFacts.h"

#include "cacheta/system/CachetaMelds.h"
#include "utils/Register.h"

namespace zt {

CachetaFacts CachetaFacts::fromApp() {
    CachetaFacts f;
    f.readFromApp();
    f.storeText = [](const std::string& key, const std::string& value) {
        Register::getInstance().setValue(key, pf::Value(value));
        Register::getInstance().save();
    };
    f.search = WorkerSearch::onWorker(CachetaMelds::WORKER_CLASS);
    return f;
}

void CachetaFacts::installWorker() {
    // The static's initialiser runs once, so repeated calls publish nothing more.
    static const bool done = [] {
        WorkerSearch::publish(CachetaMelds::WORKER_CLASS, CachetaMelds::workerFunctions());
        return true;
    }();
    (void)done;
}

std::vector<int> CachetaFacts::bots() const {
    std::vector<int> drawn = drawBots ? drawBots() : std::vector<int>{};
    // A short draw is replaced whole, not topped up: {4, 5} becomes {0, 1, 2}.
    if (drawn.size() < 3) drawn = {0, 1, 2};
    return drawn;
}

void CachetaFacts::runSearch(const std::string& function, const pf::List& args, SearchDone done,
                             SearchFailed failed) const {
    if (search)
        search(function, args, std::move(done), std::move(failed));
    else
        WorkerSearch::runHere(CachetaMelds::WORKER_CLASS, CachetaMelds::workerFunctions(), function, args,
                              done, failed);
}

}  // namespace zt
