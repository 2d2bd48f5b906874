#pragma once

// What the turn code, the turn parts of the standard table and the
// scoreboard share: the geometry of the seat lights' bars and the case
// changes of game keys and seats.

#include <cctype>
#include <string>

namespace zt::turns {

/// A seat light's timer bar: it slides left under its window from its start to its end, emptying.
constexpr double BAR_WIDTH = 146.55;
constexpr double BAR_SHORT_START = 0;
/// The standard light has one bar length, so its long and short starts coincide; a table clip with a
/// longer bar for the user's seat lays it out to start here too.
constexpr double BAR_LONG_START = 0;
constexpr double BAR_END = -BAR_WIDTH;
/// The bar's frames: 1 normal, 2 yellow, from 3 on the red animation.
constexpr int BAR_RED_FRAME = 3;

inline std::string lower(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

inline std::string upper(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace zt::turns
