#pragma once

#include <stdexcept>
#include <string>

#include "platform/value/Value.h"

namespace pf {

/// A value that cannot cross to another thread (a function or an app object).
class CopyError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// A deep copy for another thread: lists, maps, byte arrays (with their
/// position) and records are copied, shared references and cycles kept within
/// the copied graph. A record whose type is in the registry comes back as a
/// new instance of its type; any other record as a plain Map of its fields.
/// Functions and app objects cannot be copied and raise CopyError.
Value copyForThread(const Value& value);

}  // namespace pf
