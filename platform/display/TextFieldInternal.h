// Helpers shared by the sources of TextField.
#pragma once

#include <string>

namespace pf::detail::text {

// Empty space between the box and its text, on every side.
inline constexpr double kGutter = 2;

// "\r\n" and a lone "\r" become "\n".
std::string normalizeNewlines(const std::string& s);

// Pango units to pixels.
double px(int pangoUnits);

}  // namespace pf::detail::text
