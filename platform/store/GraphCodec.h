#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/value/Value.h"

namespace pf {

/// Stored bytes that cannot be read back (damaged, or from an unknown format).
class StoreFormatError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// Lossless binary form of one value, used by the store and by saved games.
/// Every kind keeps its kind (an int stays an int, a uint a uint, a map a
/// map, bytes keep their position, registered records come back as their
/// type with their fields), and the value may be a whole object graph: a
/// list, map, byte array or record reached twice comes back as one object,
/// and cycles are allowed. Functions and app objects cannot be stored; they
/// read back as undefined.
class GraphCodec {
  public:
    /// Deepest nesting written or read; deeper graphs are refused so that
    /// damaged input can never exhaust the stack.
    static constexpr int MAX_DEPTH = 4000;

    /// Throws StoreFormatError for a graph nested deeper than MAX_DEPTH.
    static std::string encode(const Value& value);
    /// Throws StoreFormatError for bytes it cannot read.
    static Value decode(std::string_view bytes);
};

}  // namespace pf
