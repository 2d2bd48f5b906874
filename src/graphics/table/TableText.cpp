/*
 * Changes letter case one byte at a time for lookup keys, while labels go through a separate loop
 * that also understands two-byte UTF-8 sequences led by 0xC3.
 */
#include "graphics/table/TableText.h"

#include <cctype>

namespace zt {

std::string TableText::upperKey(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string TableText::lowerKey(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string TableText::upperLabel(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            out += static_cast<char>(std::toupper(c));
        } else if (c == 0xC3 && i + 1 < s.size()) {
            // U+00E0..U+00FE (but U+00F7, the division sign) are the small letters of U+00C0..U+00DE.
            auto next = static_cast<unsigned char>(s[i + 1]);
            // "â" is C3 A2, and A2 - 20 = 82 gives C3 82, which is "Â"; "ß" (C3 9F) lies below the
            // range and stays as it is.
            if (next >= 0xA0 && next <= 0xBE && next != 0xB7) next = static_cast<unsigned char>(next - 0x20);
            out += static_cast<char>(c);
            out += static_cast<char>(next);
            ++i;
        } else {
            // Other bytes, including a lone C3 at the end, are copied unchanged.
            out += static_cast<char>(c);
        }
    }
    return out;
}

}  // namespace zt
