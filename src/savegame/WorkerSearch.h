#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/value/List.h"
#include "platform/value/Value.h"

namespace zt {

/// An engine's meld searches by function name: on the background worker in the
/// app, at once in tests and the self-play harness. Every search answers, with
/// its result or its error, so no seat waits for ever.
class WorkerSearch {
  public:
    using Done = std::function<void(const pf::Value& result)>;
    using Failed = std::function<void(const std::string& error)>;
    using Function = pf::Value (*)(const pf::List& args);
    using Functions = std::map<std::string, Function>;
    /// Runs a function of the class by name and answers through done or failed.
    using Hook =
        std::function<void(const std::string& function, const pf::List& args, Done done, Failed failed)>;

    /// The hook that sends the class's functions to the worker (SimpleWorker::call).
    static Hook onWorker(const std::string& className);
    /// Publishes the class's functions to the worker (before it starts).
    static void publish(const std::string& className, const Functions& functions);
    /// Runs the function at once on this thread; an unknown name or a throw answers failed.
    static void runHere(const std::string& className, const Functions& functions, const std::string& function,
                        const pf::List& args, const Done& done, const Failed& failed);
};

}  // namespace zt
