/*
 * Cleans, converts and formats UTF-8 text without keeping state between calls. Case changes and
 * number formatting go through ICU, while the cleaning methods work byte by byte, which holds for
 * UTF-8 because they look for ASCII characters only. The methods without a locale argument fetch
 * the user's preferred locale and pass it to their "In" counterparts, where the actual work is
 * done.
 */
#include "utils/ZTStringUtils.h"

#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/unistr.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "platform/value/Value.h"
#include "utils/Random.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

// A fixed ASCII set, independent of the C locale; no byte of a multi-byte UTF-8 character matches
// it, so such characters are never cut apart.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

/// The ICU locale of a code ("_pt_BR" -> "pt_BR").
icu::Locale localeOf(const std::string& code) {
    std::string c = code.empty() || code[0] != '_' ? code : code.substr(1);
    return icu::Locale(c.c_str());
}

std::string format(double n, int fractionDigits, const std::string& locale) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> f(icu::NumberFormat::createInstance(localeOf(locale), status));
    // If ICU cannot supply a formatter, the number is still shown, as plain text.
    if (U_FAILURE(status) || !f) return pf::numberToText(n);
    // Equal minimum and maximum force exactly this many digits: with 2 digits, 1234.5 in "_en_US"
    // gives "1,234.50". Ties round away from zero, so 2.5 with no digits gives "3".
    f->setMinimumFractionDigits(fractionDigits);
    f->setMaximumFractionDigits(fractionDigits);
    f->setRoundingMode(icu::NumberFormat::kRoundHalfUp);
    icu::UnicodeString out;
    f->format(n, out);
    std::string s;
    out.toUTF8String(s);
    return s;
}

}  // namespace

const std::regex& ZTStringUtils::NEWLINE_REGEX() {
    static const std::regex r("\n");
    return r;
}
const std::regex& ZTStringUtils::ALL_NEWLINES_REGEX() {
    // After C++ and regex escaping this matches a backslash followed by the letter n, not a line
    // feed.
    static const std::regex r("\\\\n");
    return r;
}
const std::regex& ZTStringUtils::REMOVE_ALL_SPACES() {
    static const std::regex r("\\s+");
    return r;
}

std::string ZTStringUtils::replaceEscapedNewlines(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        // A backslash before anything but n is kept, and so is one at the very end. Of two
        // backslashes and an n, the first stays and the second forms the line break.
        if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
            out.push_back('\n');
            ++i;
        } else {
            out.push_back(s[i]);
        }
    }
    return out;
}

std::string ZTStringUtils::removeAllSpaces(const std::string& s) {
    std::string out;
    for (char c : s)
        if (!isSpace(c)) out.push_back(c);
    return out;
}

// Text of nothing but white space ends with both positions equal and gives an empty string.
std::string ZTStringUtils::trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && isSpace(s[b])) ++b;
    while (e > b && isSpace(s[e - 1])) --e;
    return s.substr(b, e - b);
}

// Everything after the first letter is made small, so "hELLO wORLD" becomes "Hello world". Working
// on Unicode text and not on bytes lets "élan" become "Élan".
std::string ZTStringUtils::capitalize(const std::string& s) {
    if (s.empty()) return s;
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(s);
    icu::UnicodeString first = u.tempSubString(0, 1);
    icu::UnicodeString rest = u.tempSubString(1);
    first.toUpper();
    rest.toLower();
    std::string out;
    (first + rest).toUTF8String(out);
    return out;
}

std::string ZTStringUtils::toUpperCase(const std::string& s) {
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(s);
    // The result may be longer than the input: "ß" becomes "SS".
    u.toUpper();
    std::string out;
    u.toUTF8String(out);
    return out;
}

std::string ZTStringUtils::toLowerCase(const std::string& s) {
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(s);
    u.toLower();
    std::string out;
    u.toUTF8String(out);
    return out;
}

// Lowers the rest of the text as well, since it goes through capitalize.
std::string ZTStringUtils::firstLetterInUpperCase(const std::string& s) {
    return s.empty() ? s : capitalize(s);
}

// Keeps ASCII letters, digits and the underscore; an accented letter vanishes whole, as none of
// its bytes is in those ranges: "é_1" gives "_1".
std::string ZTStringUtils::removeInvalidCharacters(const std::string& s) {
    std::string out;
    for (char c : s)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')
            out.push_back(c);
    return out;
}

// Signs and decimal points go too, so "-1.5" gives "15".
std::string ZTStringUtils::removeNotNumber(const std::string& s) {
    std::string out;
    for (char c : s)
        if (c >= '0' && c <= '9') out.push_back(c);
    return out;
}

// The group makes the anchor apply to the whole pattern: without it "a|b" would also match a "b"
// in the middle. Characters such as "." keep their regex meaning, and an invalid pattern counts as
// no match.
bool ZTStringUtils::startsWith(const std::string& text, const std::string& pattern) {
    try {
        return std::regex_search(text, std::regex("^(?:" + pattern + ")"));
    } catch (const std::regex_error&) {
        return false;
    }
}

// Grouped for the same reason, with the anchor at the end.
bool ZTStringUtils::endsWith(const std::string& text, const std::string& pattern) {
    try {
        return std::regex_search(text, std::regex("(?:" + pattern + ")$"));
    } catch (const std::regex_error&) {
        return false;
    }
}

std::string ZTStringUtils::removeAccents(const std::string& s) {
    static const std::vector<std::pair<std::vector<std::string>, std::string>> table = {
        {{"Ç"}, "C"},
        {{"ç"}, "c"},
        {{"ü", "û", "ú", "ù"}, "u"},
        {{"é", "ê", "ë", "è"}, "e"},
        {{"â", "ä", "à", "å", "á"}, "a"},
        {{"ï", "î", "ì", "í"}, "i"},
        {{"Ä", "Å"}, "A"},
        {{"É"}, "E"},
        {{"æ"}, "ae"},
        {{"Æ"}, "Ae"},
        {{"ô", "ö", "ò", "ó"}, "o"},
        {{"Ü"}, "U"},
        {{"ÿ"}, "y"},
        {{"Ö"}, "O"},
        {{"ñ"}, "n"},
        {{"Ñ"}, "N"},
    };
    // Each listed character is replaced as a byte sequence, since it takes more than one byte in
    // UTF-8; what the table does not list stays unchanged.
    std::string out = s;
    for (const auto& [chars, repl] : table) {
        for (const auto& c : chars) {
            size_t p = 0;
            while ((p = out.find(c, p)) != std::string::npos) {
                out.replace(p, c.size(), repl);
                // The search goes on behind the inserted text, so a replacement is not searched
                // again.
                p += repl.size();
            }
        }
    }
    return out;
}

std::string ZTStringUtils::decodeURLEncodedString(const std::string& s) {
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        int h, l;
        // An incomplete or non-hex sequence such as "%4" or "%zz" is copied literally and raises
        // no error. The length test comes first and keeps both digit reads inside the text.
        if (s[i] == '%' && i + 2 < s.size() && (h = hex(s[i + 1])) >= 0 && (l = hex(s[i + 2])) >= 0) {
            unsigned code = static_cast<unsigned>(h * 16 + l);
            // The character of that code, written as UTF-8.
            if (code < 0x80) {
                out.push_back(static_cast<char>(code));
            } else {
                // Codes from 128 to 255 need two bytes: "%E9" is 233 and gives C3 A9, the letter
                // "é". Each escape is a character of its own, so "%C3%A9" gives two characters
                // here, unlike in a decoder that joins UTF-8 bytes.
                out.push_back(static_cast<char>(0xC0 | (code >> 6)));
                out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
            }
            i += 2;
        } else {
            out.push_back(s[i]);
        }
    }
    return out;
}

// Below the limit a fraction is rounded to a whole number, with ties going away from zero.
std::string ZTStringUtils::formatIntIn(double n, const std::string& locale) {
    if (n >= 10000000000.0) return pf::numberToText(n);
    return format(n, 0, locale);
}

std::string ZTStringUtils::formatInt(double n) {
    return formatIntIn(n, ResourceBundle::getUserPreferredLocale());
}

std::string ZTStringUtils::formatNumberIn(double n, int fractionDigits, const std::string& locale) {
    // A negative digit count is treated as 0.
    return format(n, fractionDigits < 0 ? 0 : fractionDigits, locale);
}

std::string ZTStringUtils::formatNumber(double n, int fractionDigits) {
    return formatNumberIn(n, fractionDigits, ResourceBundle::getUserPreferredLocale());
}

// Cuts and does not round: 1999999 gives "1M" and 999999 gives "999K". The K branch needs no
// separators, as its number is at most 999, while millions can reach four digits and go through
// formatInt. With the threshold raised to 10000, 9999 is written in full. A threshold below 1000
// would let 500 come out as "0K".
std::string ZTStringUtils::formatIntWithKs(double n, double threshold) {
    if (n >= 1000000) return formatInt(std::trunc(n / 1000000)) + "M";
    if (n >= threshold) return pf::numberToText(std::trunc(n / 1000)) + "K";
    return formatInt(n);
}

// Locale codes are compared exactly, with their leading underscore; codes without a branch of
// their own get the "º" form.
std::string ZTStringUtils::getOrdinalIn(int64_t value, const std::string& locale) {
    std::string v = std::to_string(value);
    if (locale == "_en_US") {
        int64_t a = value < 0 ? -value : value;
        int lastTwo = static_cast<int>(a % 100);
        // The last two digits are tested before the last one, so that 11 and 111 get "th" while 21
        // and 121 get "st".
        if (lastTwo >= 10 && lastTwo <= 19) return v + "th";
        switch (a % 10) {
            case 1:
                return v + "st";
            case 2:
                return v + "nd";
            case 3:
                return v + "rd";
            default:
                return v + "th";
        }
    }
    if (locale == "_fr_FR") return value == 1 ? "1er" : v + "éme";
    if (locale == "_de_DE") return v + "er";
    return v + "º";
}

std::string ZTStringUtils::getOrdinal(int64_t value) {
    return getOrdinalIn(value, ResourceBundle::getUserPreferredLocale());
}

// Months count from 1, and a number outside 1 to 12 gives an empty text. The English name is only
// the key for the resource lookup.
std::string ZTStringUtils::getMonthName(int month) {
    static const char* keys[] = {"January", "February", "March",     "April",   "May",      "June",
                                 "July",    "August",   "September", "October", "November", "December"};
    if (month < 1 || month > 12) return {};
    return ResourceBundle::get(keys[month - 1]);
}

std::string ZTStringUtils::randomUUIDv4(double seed) {
    Random rng = Random::fromNumber(seed);
    uint8_t b[16];
    // Each byte is the whole part of a draw times 256, kept to its low eight bits: a draw of exactly
    // 1.0 gives 256, the byte 0.
    for (auto& x : b) x = static_cast<uint8_t>(static_cast<uint32_t>(rng.getNext() * 256) & 0xFF);
    // Sets the version digit to 4 by replacing the high half of the byte: AB becomes 4B.
    b[6] = static_cast<uint8_t>((b[6] & 0x0F) | 0x40);
    // Sets the top two bits to 10, the standard variant, so this group starts with 8, 9, a or b:
    // FF becomes BF.
    b[8] = static_cast<uint8_t>((b[8] & 0x3F) | 0x80);
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (int i = 0; i < 16; ++i) {
        // Dashes before bytes 4, 6, 8 and 10 give the usual groups of 8, 4, 4, 4 and 12 hex
        // digits, 36 characters in all.
        if (i == 4 || i == 6 || i == 8 || i == 10) out.push_back('-');
        out.push_back(hex[b[i] >> 4]);
        out.push_back(hex[b[i] & 15]);
    }
    return out;
}

}  // namespace zt
