#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace pf {

/// Well-formed UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF), for texts that come
/// from outside and texts that leave the app.
class Utf8Text {
  private:
    static constexpr uint64_t HIGH_BITS = 0x8080808080808080ULL;
    template <class Word>
    static Word load(const char* p) noexcept {
        Word w;
        std::memcpy(&w, p, sizeof w);
        return w;
    }

  public:
    Utf8Text() = delete;
    /// What stands for bytes that start no character: U+FFFD.
    static constexpr std::string_view REPLACEMENT = "\xEF\xBF\xBD";

    /// The bytes of the well-formed character at s[i] (its code point in cp), or 0 when none starts there.
    static size_t charAt(std::string_view s, size_t i, char32_t* cp = nullptr);
    /// How many bytes at the start of the text are ASCII, eight at a time: most texts the server
    /// sends (seats, card codes, keys) are ASCII through and need no further look.
    static size_t asciiPrefix(std::string_view s) noexcept {
        const char* p = s.data();
        const size_t n = s.size();
        size_t i = 0;
        for (; i + 8 <= n; i += 8) {
            if (load<uint64_t>(p + i) & HIGH_BITS) break;
        }
        while (i < n && static_cast<unsigned char>(p[i]) < 0x80) ++i;
        return i;
    }
    /// Whether every byte is ASCII: a short text in two overlapping loads, a long one a word at a time
    /// to its first byte that is not.
    static bool isAscii(std::string_view s) noexcept {
        const char* p = s.data();
        const size_t n = s.size();
        if (n >= 8) {
            for (size_t i = 0; i + 8 <= n; i += 8)
                if (load<uint64_t>(p + i) & HIGH_BITS) return false;
            return !(load<uint64_t>(p + n - 8) & HIGH_BITS);
        }
        if (n >= 4)
            return !((load<uint32_t>(p) | load<uint32_t>(p + n - 4)) & static_cast<uint32_t>(HIGH_BITS));
        unsigned bits = 0;
        for (size_t i = 0; i < n; ++i) bits |= static_cast<unsigned char>(p[i]);
        return !(bits & 0x80);
    }
    /// How many bytes at the start of the text are well-formed: the whole size when it all is.
    static size_t validPrefix(std::string_view s) noexcept;
    static bool valid(std::string_view s) noexcept { return isAscii(s) || validPrefix(s) == s.size(); }
    /// The text with each byte that starts no character replaced by U+FFFD; replaced counts them.
    static std::string mended(std::string_view s, size_t* replaced = nullptr);
    /// As mended, for a text whose first `goodBytes` bytes are known to be well-formed (validPrefix):
    /// they are copied without a second look.
    static std::string mendedFrom(std::string_view s, size_t goodBytes, size_t* replaced = nullptr);
    /// The text mended in place; false when it was well-formed already.
    static bool mend(std::string& s);
    /// The text with control characters and bytes that start no character written as "\x1b" (C1
    /// controls as "\u009b"), so that it shows on a terminal as it is and can change nothing there. Line
    /// breaks and tabs stay as they are when keepLineBreaks is set.
    static std::string escaped(std::string_view s, bool keepLineBreaks);
    /// Where escaped would first change the text; npos when it would not.
    static size_t firstToEscape(std::string_view s, bool keepLineBreaks) noexcept;
    /// As escaped, for a text whose first `cleanBytes` bytes need no escape (firstToEscape).
    static std::string escapedFrom(std::string_view s, bool keepLineBreaks, size_t cleanBytes);
    /// Whether escaped would change the text.
    static bool needsEscape(std::string_view s, bool keepLineBreaks) noexcept {
        return firstToEscape(s, keepLineBreaks) != std::string_view::npos;
    }
};

}  // namespace pf
