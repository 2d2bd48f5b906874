#pragma once

#include <string>

#include "platform/value/List.h"
#include "platform/value/Value.h"

namespace zt {

/// The table a local game system plays at, as the system sees it: the
/// table's published methods, called by name exactly as the game server
/// calls them, so that the online and the offline roads are one. A method
/// the table does not publish, or arguments that do not fit, are the
/// table's to log; the system goes on.
class SystemTable {
  public:
    virtual ~SystemTable() = default;
    /// Calls the table's method; answers what it answers (undefined for none).
    virtual pf::Value call(const std::string& method, const pf::List& args = {}) = 0;
};

}  // namespace zt
