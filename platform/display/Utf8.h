#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pf {

/// UTF-8 helpers for text fields, which count UTF-16 code units as the runtime does.
class Utf8 {
  public:
    /// Code points of the text; a malformed byte reads as U+FFFD.
    static std::u32string decode(std::string_view s);
    static void append(std::string& out, char32_t cp);
    static std::string encode(const std::u32string& s);
    /// UTF-16 units of one code point.
    static int units(char32_t cp) { return cp >= 0x10000 ? 2 : 1; }
    static int utf16Length(std::string_view s);
    /// The text cut to at most maxUnits UTF-16 units at a code point, with an
    /// ellipsis in place of the rest; the text itself when it is not longer.
    static std::string ellipsize(std::string_view s, size_t maxUnits);
    /// The length of the longest start of s of at most maxBytes bytes that ends at a code point.
    static size_t prefixBytes(std::string_view s, size_t maxBytes);
    static constexpr const char* ELLIPSIS = "\u2026";
};

}  // namespace pf
