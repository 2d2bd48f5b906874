#pragma once

#include <cstdint>
#include <regex>
#include <string>

namespace zt {

/// Text trimming and cleaning, numbers in the user's locale, ordinals, month
/// names and a seeded UUID.
class ZTStringUtils {
  public:
    /// A line feed; every backslash-n pair; every run of white space.
    static const std::regex& NEWLINE_REGEX();
    static const std::regex& ALL_NEWLINES_REGEX();
    static const std::regex& REMOVE_ALL_SPACES();
    /// Every backslash-n pair becomes a line break.
    static std::string replaceEscapedNewlines(const std::string& s);
    /// Every blank, tab and line break removed.
    static std::string removeAllSpaces(const std::string& s);

    static std::string trim(const std::string& s);
    static std::string capitalize(const std::string& s);
    static std::string firstLetterInUpperCase(const std::string& s);
    /// The whole text in capitals / small letters, accented letters too.
    static std::string toUpperCase(const std::string& s);
    static std::string toLowerCase(const std::string& s);
    static std::string removeInvalidCharacters(const std::string& s);
    static std::string removeNotNumber(const std::string& s);
    /// Whether the text matches the pattern (a regular expression) at its start / end.
    static bool startsWith(const std::string& text, const std::string& pattern);
    static bool endsWith(const std::string& text, const std::string& pattern);
    static std::string removeAccents(const std::string& s);
    /// "%XX" becomes the character of code XX (no UTF-8 decoding; "+" stays).
    static std::string decodeURLEncodedString(const std::string& s);

    /// Whole-number text in the user's locale; 10,000,000,000 and above without separators.
    static std::string formatInt(double n);
    static std::string formatNumber(double n, int fractionDigits = 0);
    static std::string formatIntWithKs(double n, double threshold = 1000);
    static std::string getOrdinal(int64_t value);
    static std::string getMonthName(int month);
    static std::string randomUUIDv4(double seed);

    /// The same for a given locale code ("_pt_BR"), used by the user-locale forms.
    static std::string formatIntIn(double n, const std::string& locale);
    static std::string formatNumberIn(double n, int fractionDigits, const std::string& locale);
    static std::string getOrdinalIn(int64_t value, const std::string& locale);
};

}  // namespace zt
