#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/value/List.h"
#include "system/SystemTable.h"

namespace zt::test {

/// A game table as an offline engine sees it: it records every call by name
/// with its arguments, lets a test or the self-play harness react to each
/// call, and answers the calls that want an answer through answer() (a
/// game's double says what its table would say; nothing by default).
class RecordingTable : public SystemTable {
  public:
    struct Call {
        std::string method;
        pf::List args;
        std::string text() const;  // "method(a,[b,c])"
    };

    pf::Value call(const std::string& method, const pf::List& args = {}) override;

    /// Runs after each call is recorded.
    std::function<void(const Call&)> onCall;
    std::vector<Call> calls;

    void clear() { calls.clear(); }
    size_t count(const std::string& method) const;
    /// The last call of the method; an empty call when there is none.
    Call last(const std::string& method) const;
    /// The calls of one method.
    std::vector<Call> all(const std::string& method) const;
    /// The methods called, in order; only those of the list when one is given.
    std::vector<std::string> names(const std::vector<std::string>& only = {}) const;
    /// The calls of one method, as "method(args)" texts.
    std::vector<std::string> texts(const std::string& method) const;

  protected:
    virtual pf::Value answer(const std::string& method, const pf::List& args);
};

}  // namespace zt::test
