/*
 * Converts between UTF-8 bytes and code points, and measures and cuts text in UTF-16 units or
 * bytes without splitting a code point. Decoding and encoding work one code point at a time, and
 * the length count is built on decoding. Shortening walks the bytes directly and uses the byte cut
 * to find where the ellipsis goes.
 */
#include "platform/display/Utf8.h"

#include <algorithm>

namespace pf {

std::u32string Utf8::decode(std::string_view s) {
    std::u32string out;
    // A byte gives at most one code point, so this is enough room.
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        char32_t cp;
        int extra;
        if (c < 0x80) {
            cp = c;
            extra = 0;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            extra = 1;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            extra = 2;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07;
            extra = 3;
        } else {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            // Each continuation byte adds six bits: E2 80 A6 goes from 0x2 to 0x80 to 0x2026.
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        }
        // Only the lead byte is given up, and reading resumes at the next one: E2 41 gives U+FFFD
        // and then "A".
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

// The limits are what 7, 11 and 16 bits can hold. U+20AC needs three bytes: E2 82 AC.
void Utf8::append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string Utf8::encode(const std::u32string& s) {
    std::string out;
    out.reserve(s.size());
    for (char32_t cp : s) append(out, cp);
    return out;
}

int Utf8::utf16Length(std::string_view s) {
    int n = 0;
    for (char32_t cp : decode(s)) n += units(cp);
    return n;
}

size_t Utf8::prefixBytes(std::string_view s, size_t maxBytes) {
    if (s.size() <= maxBytes) return s.size();
    // s[n] is the first byte left out, and it exists because of the return above. In 61 E2 82 AC
    // with room for 3 bytes, n goes from 3 back to 1, which keeps only the "a".
    size_t n = maxBytes;
    // Back over continuation bytes to the start of the code point that does not fit.
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
    return n;
}

std::string Utf8::ellipsize(std::string_view s, size_t maxUnits) {
    // A code point takes at least one unit per four bytes, so a short text needs no count.
    if (s.size() <= maxUnits) return std::string(s);
    size_t units = 0, i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        size_t len = c < 0x80             ? 1
                     : (c & 0xE0) == 0xC0 ? 2
                     : (c & 0xF0) == 0xE0 ? 3
                     : (c & 0xF8) == 0xF0 ? 4
                                          : 1;
        // Four-byte sequences are the code points that take a surrogate pair in UTF-16.
        size_t u = len == 4 ? 2 : 1;
        if (units + u > maxUnits) break;
        units += u;
        // A sequence cut off at the end of the text must not carry i past it.
        i = std::min(s.size(), i + len);
    }
    // Everything fitted. Otherwise i is just after the last code point that fits, and cutting at i
    // - 1 drops that one: "abcdef" with 4 units becomes "abc" and the ellipsis.
    if (i >= s.size()) return std::string(s);
    // The ellipsis takes the place of the last unit kept.
    std::string out(s.substr(0, prefixBytes(s, i > 0 ? i - 1 : 0)));
    out += ELLIPSIS;
    return out;
}

}  // namespace pf
