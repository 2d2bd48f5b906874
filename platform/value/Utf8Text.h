#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace pf {

/// Well-formed UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF), for texts that come
/// from outside and texts that leave the app.
class Utf8Text {
  public:
    Utf8Text() = delete;
    /// What stands for bytes that start no character: U+FFFD.
    static constexpr std::string_view REPLACEMENT = "\xEF\xBF\xBD";

    /// The bytes of the well-formed character at s[i] (its code point in cp), or 0 when none starts there.
    static size_t charAt(std::string_view s, size_t i, char32_t* cp = nullptr);
    static bool valid(std::string_view s);
    /// The text with each byte that starts no character replaced by U+FFFD; replaced counts them.
    static std::string mended(std::string_view s, size_t* replaced = nullptr);
    /// The text mended in place; false when it was well-formed already.
    static bool mend(std::string& s);
    /// The text with control characters and bytes that start no character written as "\x1b" (C1
    /// controls as "\u009b"), so that it shows on a terminal as it is and can change nothing there. Line
    /// breaks and tabs stay as they are when keepLineBreaks is set.
    static std::string escaped(std::string_view s, bool keepLineBreaks);
    /// Whether escaped would change the text.
    static bool needsEscape(std::string_view s, bool keepLineBreaks);
};

}  // namespace pf
