#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/value/List.h"
#include "platform/value/Map.h"
#include "system/SystemTable.h"

namespace zt::test {

/// A Truco table as the engine sees it: it records every call by name with
/// its arguments, answers the bots' seat numbers, and lets a test or the
/// harness react to each call.
class TrucoTableDouble : public SystemTable {
  public:
    struct Call {
        std::string method;
        pf::List args;
        std::string text() const;  // "method(a,b)"
    };

    pf::Value call(const std::string& method, const pf::List& args = {}) override;

    /// Runs after each call is recorded.
    std::function<void(const Call&)> onCall;
    /// The answer to "getMapByPositionOfOfflineBotsIndex".
    pf::MapPtr botIndexes = pf::Map::make({{"WEST", 0}, {"NORTH", 1}, {"EAST", 2}});

    std::vector<Call> calls;
    void clear() { calls.clear(); }
    /// The methods called, in order; only those of the list when one is given.
    std::vector<std::string> names(const std::vector<std::string>& only = {}) const;
    /// The calls of one method, as "method(args)" texts.
    std::vector<std::string> texts(const std::string& method) const;
    size_t count(const std::string& method) const;
    /// The last call of the method; an empty call when there is none.
    Call last(const std::string& method) const;
};

}  // namespace zt::test
