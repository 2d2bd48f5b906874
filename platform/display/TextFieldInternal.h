// Helpers shared by the sources of TextField.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace pf::detail::text {

// Empty space between the box and its text, on every side.
inline constexpr double kGutter = 2;

// "\r\n" and a lone "\r" become "\n".
std::string normalizeNewlines(const std::string& s);

// Pango units to pixels.
double px(int pangoUnits);

// The text of a wrapped field shaped once on one line: what its own line
// breaks are found from, at any width. Widths are in Pango units.
struct Shaping {
    enum : uint8_t { LINE_BREAK = 1, CHAR_BREAK = 2, WHITE = 4, HYPHEN = 8 };
    // The display text and the font it was shaped for.
    std::string key;
    // Per character: its logical width and its first byte (one more entry: the end).
    std::vector<int> widths;
    std::vector<int> bytes;
    // Per position 0..n: the breaks allowed before the character there; WHITE of the character.
    std::vector<uint8_t> flags;
    int letterSpacing = 0;
    // Per character: how far kerning moved its width (a pixel where that cannot be told).
    std::vector<int> adjustments;
    // The width of the hyphen a break inside a word adds, and how much letters kern with it;
    // measured when first needed.
    int hyphen = -1;
    std::vector<std::pair<std::string, int>> hyphenKerns;
    int lineHeight = 0;
    int baseline = 0;
};

}  // namespace pf::detail::text
