#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "platform/value/MethodTable.h"
#include "system/SystemTable.h"
#include "utils/Logger.h"

namespace zt {

/// The calls between a training table and its local engine, by name both ways. The engine
/// publishes the calls the server would take (its own table of them); every one goes through
/// the engine's guard, so that nothing the table sends ends in an error that escapes the
/// engine, and the engine's calls back reach the table as the server's do, a failing one
/// being the table's trouble. Each engine gives only its call names and its log.
class LocalEngineCalls {
  public:
    /// The engine's published table: each of `calls` answered by `answer` (the engine's guard).
    template <class Engine>
    static pf::MethodTable published(
        const pf::MethodTable& calls,
        std::function<pf::Value(Engine&, const std::string&, const pf::List&)> answer) {
        auto m = pf::MethodTable::of<Engine>();
        for (const auto& name : calls.names())
            m.template addRaw<Engine>(
                name, [name, answer](Engine& e, const pf::List& args) { return answer(e, name, args); });
        return m;
    }

    /// One call of the table on the engine: a failure is logged as the engine's and answered
    /// with `onError`. The engine is kept while it answers: a "quit" may drop the table's last
    /// reference to it.
    template <class Engine>
    static pf::Value answer(Engine& engine, const pf::MethodTable& calls, const std::string& name,
                            const pf::List& args, Logger& log, const std::string& engineName,
                            const pf::Value& onError, LogPlace where = LogPlace::current()) {
        auto keep = engine.weak_from_this().lock();
        try {
            return calls.invoke(engine, name, args);
        } catch (const std::exception& e) {
            log.exception(LogMessage("Error in " + engineName + "." + name, where), e);
            return onError;
        }
    }

    /// One call of the engine on its table (undefined when the table has gone or fails).
    static pf::Value tell(const std::weak_ptr<SystemTable>& table, const std::string& method,
                          const pf::List& args, Logger& log, LogPlace where = LogPlace::current()) {
        auto t = table.lock();
        if (!t) return {};
        try {
            return t->call(method, args);
        } catch (const std::exception& e) {
            // The table's trouble is the table's: the engine goes on.
            log.exception(LogMessage("The table failed on " + method, where), e);
            return {};
        }
    }
};

}  // namespace zt
