/*
 * Turns the table's questions about melds into calls of named worker functions and their replies
 * into lists of card ids. Both searches go through run, which uses the hook when one is set and
 * otherwise runs the same function here; either way the same two callbacks carry the answer to
 * done.
 */
#include "scala40/Scala40TableSearch.h"

#include "cacheta/system/CachetaMelds.h"
#include "platform/value/Convert.h"
#include "system/MeldsHandler.h"
#include "utils/Logger.h"

namespace zt {

namespace {

Logger& tableSearchLog() {
    static Logger& l = Logger::getLogger("scala40::Scala40TableSearch");
    return l;
}

constexpr const char* RUMMY_CLASS = "CachetaSystem";
constexpr const char* KERNEL_CLASS = "MeldsHandler";

}  // namespace

Scala40TableSearch Scala40TableSearch::fromApp() {
    Scala40TableSearch s;
    s.hook = [](const std::string& className) { return WorkerSearch::onWorker(className); };
    return s;
}

void Scala40TableSearch::meldsInHandOrder(const Ids& hand, const Ids& jokers, Done done) const {
    // The arguments are matched by position, so their order must follow the worker function's
    // parameters.
    run(RUMMY_CLASS, "getMeldsInHandOrder2",
        {pf::toValue(hand), pf::toValue(jokers), pf::Value(3), pf::Value(4), pf::Value(true),
         pf::Value(false)},
        std::move(done));
}

void Scala40TableSearch::bestMeldsWithoutConflicts(const Ids& cards, const Ids& jokers, Done done) const {
    run(KERNEL_CLASS, "getBestMeldsInOrderWithoutConflics",
        {pf::toValue(cards), pf::toValue(jokers), pf::Value(3), pf::Value(4)}, std::move(done));
}

void Scala40TableSearch::run(const std::string& className, const std::string& function, const pf::List& args,
                             Done done) const {
    auto reply = [done](const pf::Value& result) {
        Melds melds;
        // A result that is not a list counts as no melds, and done is still called.
        if (result.isList()) melds = pf::fromValue<Melds>(result);
        done(melds);
    };
    auto failed = [done, function](const std::string& error) {
        tableSearchLog().warn("The search {} failed ({}): no melds", function, error);
        done({});
    };
    if (hook) {
        hook(className)(function, args, reply, failed);
        return;
    }
    const bool rummy = className == RUMMY_CLASS;
    WorkerSearch::Functions functions;
    // The in-place run takes its functions from the class asked for; a name other than the rummy
    // class gets the kernel's.
    for (const auto& [name, fn] : rummy ? CachetaMelds::workerFunctions() : MeldsHandler::workerFunctions())
        functions[name] = fn;
    WorkerSearch::runHere(className, functions, function, args, reply, failed);
}

}  // namespace zt
