#pragma once

#include <string>
#include <vector>

namespace zt {

/// The duel messages' fields, joined by ";" as the other table reads them: no escapes, since the
/// peer reads the text as it stands. A field that may itself hold a ";" (a reaction, a map) is read
/// as the rest of the message after the fields before it.
class SolitaireDuelText {
  public:
    /// The fields joined by ";", as they stand.
    static std::string join(const std::vector<std::string>& fields);
    /// Splits a message at every ";".
    static std::vector<std::string> split(const std::string& message);
    /// The text after the message's first `count` separators; empty when it has fewer.
    static std::string after(const std::string& message, size_t count);
};

}  // namespace zt
