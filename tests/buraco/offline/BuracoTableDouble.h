#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/value/List.h"
#include "system/SystemTable.h"

namespace zt::test {

/// A Buraco table as the engine sees it: it records every call by name with
/// its arguments, answers the few calls that want an answer (the tutorial
/// overlay is never open), and lets a test or the harness react to each call.
class BuracoTableDouble : public SystemTable {
  public:
    struct Call {
        std::string method;
        pf::List args;
        std::string text() const;  // "method(a,b)"
    };

    pf::Value call(const std::string& method, const pf::List& args = {}) override;

    std::function<void(const Call&)> onCall;
    std::vector<Call> calls;

    void clear() { calls.clear(); }
    size_t count(const std::string& method) const;
    /// The last call of the method; an empty call when there is none.
    Call last(const std::string& method) const;
    /// The calls of one method.
    std::vector<Call> all(const std::string& method) const;
};

}  // namespace zt::test
