#pragma once

#include <string>

#include "platform/value/MethodTable.h"

namespace zt {

/// What the server may reach through an endpoint: the class names it answers
/// to, and — through its method table, and nothing else — the methods it offers.
class SharedListener : public pf::Invocable {
  public:
    virtual bool hasClassAvailableForInvocation(const std::string& className) const = 0;
    virtual std::string toString() const { return "[object SharedListener]"; }
};

}  // namespace zt
