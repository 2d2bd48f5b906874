#include "cacheta/system/CachetaFacts.h"

#include <exception>

#include "cacheta/system/CachetaMelds.h"
#include "savegame/SimpleWorker.h"
#include "utils/Register.h"

namespace zt {

CachetaFacts CachetaFacts::fromApp() {
    CachetaFacts f;
    f.readFromApp();
    f.storeText = [](const std::string& key, const std::string& value) {
        Register::getInstance().setValue(key, pf::Value(value));
        Register::getInstance().save();
    };
    f.search = [](const std::string& function, const pf::List& args, SearchDone done, SearchFailed failed) {
        SimpleWorker::call(
            CachetaMelds::WORKER_CLASS, function, args,
            [done](const pf::List& reply) { done(reply.empty() ? pf::Value() : reply.at(0)); }, std::nullopt,
            false, true, [failed](const std::string& error) { failed(error); });
    };
    return f;
}

void CachetaFacts::installWorker() {
    static const bool done = [] {
        SimpleWorker::FunctionTable functions;
        for (const auto& [name, fn] : CachetaMelds::workerFunctions()) functions[name] = fn;
        SimpleWorker::addCallableClass(CachetaMelds::WORKER_CLASS, functions);
        return true;
    }();
    (void)done;
}

std::vector<int> CachetaFacts::bots() const {
    std::vector<int> drawn = drawBots ? drawBots() : std::vector<int>{};
    if (drawn.size() < 3) drawn = {0, 1, 2};
    return drawn;
}

void CachetaFacts::runSearch(const std::string& function, const pf::List& args, SearchDone done,
                             SearchFailed failed) const {
    if (search) {
        search(function, args, std::move(done), std::move(failed));
        return;
    }
    const auto& table = CachetaMelds::workerFunctions();
    const auto it = table.find(function);
    if (it == table.end()) {
        failed("Method not found: " + std::string(CachetaMelds::WORKER_CLASS) + "." + function);
        return;
    }
    pf::Value result;
    try {
        result = it->second(args);
    } catch (const std::exception& e) {
        failed(e.what());
        return;
    }
    done(result);
}

}  // namespace zt
