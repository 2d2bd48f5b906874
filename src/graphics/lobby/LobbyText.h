#pragma once

#include <string>
#include <vector>

namespace zt {

/// Small text helpers the lobby screens share: case of game keys, the
/// comma-separated game lists and message texts with a fallback.
class LobbyText {
  public:
    static std::string upper(std::string s);
    static std::string lower(std::string s);
    /// The non-empty, trimmed entries of a comma-separated list.
    static std::vector<std::string> splitList(const std::string& text);
    static std::string join(const std::vector<std::string>& list, const std::string& sep = ",");
    /// The message of the key, or of the fallback key when the first is missing or empty.
    static std::string messageOr(const std::string& key, const std::string& fallbackKey);
};

}  // namespace zt
