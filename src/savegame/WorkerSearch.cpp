/*
 * Runs named functions either through SimpleWorker or directly on the calling thread, with the
 * outcome handed to a done or failed callback in both cases.
 */
#include "savegame/WorkerSearch.h"

#include <exception>

#include "savegame/SimpleWorker.h"

namespace zt {

WorkerSearch::Hook WorkerSearch::onWorker(const std::string& className) {
    return [className](const std::string& function, const pf::List& args, Done done, Failed failed) {
        // The reply comes as a list, of which only the first element is passed on; an empty reply
        // gives done a default Value.
        SimpleWorker::call(
            className, function, args,
            [done](const pf::List& reply) { done(reply.empty() ? pf::Value() : reply.at(0)); }, std::nullopt,
            false, true, [failed](const std::string& error) { failed(error); });
    };
}

void WorkerSearch::publish(const std::string& className, const Functions& functions) {
    SimpleWorker::FunctionTable table;
    for (const auto& [name, fn] : functions) table[name] = fn;
    SimpleWorker::addCallableClass(className, table);
}

void WorkerSearch::runHere(const std::string& className, const Functions& functions,
                           const std::string& function, const pf::List& args, const Done& done,
                           const Failed& failed) {
    const auto it = functions.find(function);
    if (it == functions.end()) {
        failed("Method not found: " + className + "." + function);
        return;
    }
    pf::Value result;
    try {
        result = it->second(args);
    } catch (const std::exception& e) {
        failed(e.what());
        return;
    }
    // Called outside the try block, so an exception thrown by done itself reaches the caller and
    // does not also trigger failed for the same search.
    done(result);
}

}  // namespace zt
