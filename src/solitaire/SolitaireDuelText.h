#pragma once

#include <string>
#include <vector>

namespace zt {

/// The duel messages' fields: a message is its fields joined by ";", so a field that holds a ";"
/// (a nick, a reaction, a record's text) is escaped on its way out and read back on its way in;
/// "%" escapes itself, so any text comes back as it was sent.
class SolitaireDuelText {
  public:
    static std::string escape(const std::string& field);
    /// The text of an escaped field (the escapes of a map's values, ",", "=", "{" and "}", read back
    /// too); a broken escape is kept as it stands.
    static std::string unescape(const std::string& field);
    /// Escapes each field and joins them by ";".
    static std::string join(const std::vector<std::string>& fields);
    /// Splits a message at its ";" and reads each field back.
    static std::vector<std::string> split(const std::string& message);
};

}  // namespace zt
