/*
 * Checks, repairs and escapes UTF-8 text. charAt is the one full decoder: the scanners validPrefix
 * and firstToEscape fall back on it after cheaper tests for common bytes, and the rewriting
 * functions use it to step through the rest. Repair and escape work in two stages: a scan finds
 * how much of the front can stay, then mendedFrom or escapedFrom copies that part and goes on from
 * there character by character.
 */
#include "platform/value/Utf8Text.h"

namespace pf {

namespace {

constexpr char kHex[] = "0123456789abcdef";

// Digits come out from the highest nibble down and are padded with zeros: 0x1b with 2 digits gives
// "1b", 0x9b with 4 gives "009b".
void appendEscape(std::string& out, const char* prefix, unsigned value, int digits) {
    out += prefix;
    for (int d = digits - 1; d >= 0; --d) out.push_back(kHex[(value >> (4 * d)) & 0xF]);
}

bool isLineBreak(unsigned char c) {
    return c == '\n' || c == '\t';
}

}  // namespace

// On 0 the code point is left unwritten, so a caller must test the result before using cp.
size_t Utf8Text::charAt(std::string_view s, size_t i, char32_t* cp) {
    if (i >= s.size()) return 0;
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        if (cp) *cp = b0;
        return 1;
    }
    size_t len;
    char32_t c;
    // The least second byte each lead allows keeps out overlong forms, surrogates and code points
    // past U+10FFFF.
    unsigned char lo = 0x80, hi = 0xBF;
    // 0xC0 and 0xC1 are left out because they could only spell code points below 0x80 in two
    // bytes.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2;
        c = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3;
        c = b0 & 0x0F;
        // E0 A0 80 is U+0800, the first code point that needs three bytes; ED 9F BF is U+D7FF, the
        // last before the surrogates.
        if (b0 == 0xE0) lo = 0xA0;
        if (b0 == 0xED) hi = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4;
        c = b0 & 0x07;
        if (b0 == 0xF0) lo = 0x90;
        if (b0 == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    if (s.size() - i < len) return 0;
    // Each further byte adds six bits: C3 A9 starts as 0x03 and becomes (0x03 << 6) | 0x29 = 0xE9.
    // Only the second byte has the narrowed range.
    for (size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if (k == 1 ? (b < lo || b > hi) : (b & 0xC0) != 0x80) return 0;
        c = (c << 6) | (b & 0x3F);
    }
    if (cp) *cp = c;
    return len;
}

size_t Utf8Text::validPrefix(std::string_view s) noexcept {
    for (size_t i = 0; i < s.size();) {
        if (static_cast<unsigned char>(s[i]) < 0x80) {
            // A run of ASCII after a character goes by words again.
            i += asciiPrefix(s.substr(i));
            continue;
        }
        // The accented letters of the app's languages take two bytes: those are checked here.
        const auto b0 = static_cast<unsigned char>(s[i]);
        if (b0 >= 0xC2 && b0 <= 0xDF && i + 1 < s.size() &&
            (static_cast<unsigned char>(s[i + 1]) & 0xC0) == 0x80) {
            i += 2;
            continue;
        }
        const size_t n = charAt(s, i);
        if (n == 0) return i;
        i += n;
    }
    return s.size();
}

std::string Utf8Text::mended(std::string_view s, size_t* replaced) {
    return mendedFrom(s, validPrefix(s), replaced);
}

std::string Utf8Text::mendedFrom(std::string_view s, size_t goodBytes, size_t* replaced) {
    std::string out;
    out.reserve(s.size() + 8);
    out.append(s.substr(0, goodBytes));
    size_t bad = 0;
    // A bad byte advances the scan by one, so the byte after it gets its own chance to start a
    // character: E2 82 41 becomes two replacements and "A".
    for (size_t i = goodBytes; i < s.size();) {
        const size_t n = charAt(s, i);
        if (n == 0) {
            out += REPLACEMENT;
            ++bad;
            ++i;
        } else {
            out.append(s.substr(i, n));
            i += n;
        }
    }
    if (replaced) *replaced = bad;
    return out;
}

bool Utf8Text::mend(std::string& s) {
    if (isAscii(s)) return false;
    const size_t good = validPrefix(s);
    if (good == s.size()) return false;
    s = mendedFrom(s, good);
    return true;
}

namespace {

/// Whether any of the eight bytes is below 0x20 or above 0x7E (a control, DEL or no ASCII at all).
bool wordNeedsLook(uint64_t w) {
    // A borrow or carry can flag a neighbouring byte wrongly, but it only starts from a byte that
    // is itself flagged, so the answer for the whole word is exact. It doesn't tell which byte
    // caused it.
    constexpr uint64_t ONES = 0x0101010101010101ULL, HIGH = 0x8080808080808080ULL;
    const uint64_t below = (w - ONES * 0x20) & ~w & HIGH;
    const uint64_t above = ((w + ONES * (0x7F - 0x7E)) | w) & HIGH;
    return (below | above) != 0;
}

}  // namespace

size_t Utf8Text::firstToEscape(std::string_view s, bool keepLineBreaks) noexcept {
    const char* p = s.data();
    for (size_t i = 0; i < s.size();) {
        if (i + 8 <= s.size()) {
            uint64_t word;
            std::memcpy(&word, p + i, 8);
            if (!wordNeedsLook(word)) {
                i += 8;
                continue;
            }
        }
        // The word needs a look, or fewer than eight bytes are left: one character is settled
        // here, then the word test is tried again from the new position.
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 0x20 && c < 0x7F) {
            ++i;
            continue;
        }
        if (c < 0x80) {
            if (!(keepLineBreaks && isLineBreak(c))) return i;
            ++i;
            continue;
        }
        char32_t cp = 0;
        const size_t n = charAt(s, i, &cp);
        // Here cp is at least 0x80, so the test catches the C1 controls 0x80 to 0x9F.
        if (n == 0 || cp < 0xA0) return i;
        i += n;
    }
    return std::string_view::npos;
}

std::string Utf8Text::escaped(std::string_view s, bool keepLineBreaks) {
    const size_t clean = firstToEscape(s, keepLineBreaks);
    if (clean == std::string_view::npos) return std::string(s);
    return escapedFrom(s, keepLineBreaks, clean);
}

// cleanBytes must end between characters; inside one, the leftover continuation bytes would be
// escaped as strays.
std::string Utf8Text::escapedFrom(std::string_view s, bool keepLineBreaks, size_t cleanBytes) {
    std::string out;
    out.reserve(s.size() + 16);
    out.append(s.substr(0, cleanBytes));
    for (size_t i = cleanBytes; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            if ((c >= 0x20 && c < 0x7F) || (keepLineBreaks && isLineBreak(c)))
                out.push_back(static_cast<char>(c));
            else
                appendEscape(out, "\\x", c, 2);
            ++i;
            continue;
        }
        char32_t cp = 0;
        const size_t n = charAt(s, i, &cp);
        if (n == 0) {
            appendEscape(out, "\\x", c, 2);
            ++i;
        } else if (cp < 0xA0) {
            appendEscape(out, "\\u", static_cast<unsigned>(cp), 4);
            i += n;
        } else {
            out.append(s.substr(i, n));
            i += n;
        }
    }
    return out;
}

}  // namespace pf
