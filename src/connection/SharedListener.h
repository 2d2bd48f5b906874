#pragma once

#include <string>

#include "platform/value/MethodTable.h"

namespace zt {

/// What the server may reach through an endpoint: the class names it answers
/// to, and — through its server method table, and nothing else — the methods it offers.
class SharedListener : public pf::Invocable {
  public:
    virtual bool hasClassAvailableForInvocation(const std::string& className) const = 0;
    /// The methods the server may call: every published one, unless the listener keeps some
    /// for its own local callers (a training table's engine).
    virtual const pf::MethodTable& serverMethodTable() const { return methodTable(); }
    virtual std::string toString() const { return "[object SharedListener]"; }
};

}  // namespace zt
