#pragma once

#include <exception>
#include <string>

#include "platform/value/List.h"
#include "platform/value/MethodTable.h"

namespace zt::test {

/// Calls a published call of a local engine by name, as the table's dispatch does; answers the text
/// of an error that escaped the engine (empty when none did), so a harness can note it as a broken rule.
inline std::string invokeEngine(pf::Invocable& engine, const std::string& method, const pf::List& args) {
    try {
        engine.methodTable().invoke(engine, method, args);
        return {};
    } catch (const std::exception& e) {
        return "the engine let an error out of " + method + ": " + e.what();
    }
}

}  // namespace zt::test
