#pragma once

#include <string>
#include <vector>

namespace zt::replaytext {

/// The pieces of a text between the separators (an empty text is one empty piece).
std::vector<std::string> split(const std::string& text, char separator);
std::string join(const std::vector<std::string>& parts, const std::string& separator);

}  // namespace zt::replaytext
