/*
 * Turns second counts into clock text and millisecond dates into short local text. The countdown
 * part is plain arithmetic, while both date methods share formatShort, which leaves the wording to
 * ICU.
 */
#include "utils/DateFormatter.h"

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <cmath>
#include <memory>

namespace zt {

// Pads 0 to 9 only: 7 gives "07", while 12 and -7 stay as they are.
std::string DateFormatter::doubleDigitFormat(int n) {
    return (n < 10 && n >= 0 ? "0" : "") + std::to_string(n);
}

std::string DateFormatter::convertToHHMMSS(double seconds) {
    // Written as a negated test so that NaN, which fails every comparison, becomes 0 along with
    // negative counts.
    if (!(seconds > 0)) seconds = 0;
    // Fractions are dropped: 3725.9 becomes 3725, giving 1 hour, 62 % 60 = 2 minutes and 5
    // seconds, "01:02:05".
    long long total = static_cast<long long>(std::floor(seconds));
    long long h = total / 3600;
    int m = static_cast<int>((total / 60) % 60);
    int s = static_cast<int>(total % 60);
    std::string hh = h < 10 ? "0" + std::to_string(h) : std::to_string(h);
    return hh + ":" + doubleDigitFormat(m) + ":" + doubleDigitFormat(s);
}

namespace {

std::string formatShort(double dateMs, const std::string& locale, bool time) {
    // ICU expects "pt_BR", so the leading underscore of "_pt_BR" is cut.
    std::string code = !locale.empty() && locale[0] == '_' ? locale.substr(1) : locale;
    const icu::Locale where(code.c_str());
    std::unique_ptr<icu::DateFormat> f(
        time ? icu::DateFormat::createTimeInstance(icu::DateFormat::kShort, where)
             : icu::DateFormat::createDateInstance(icu::DateFormat::kShort, where));
    // The ICU factories return null when they cannot make a format; the caller then gets an empty
    // text.
    if (!f) return {};
    icu::UnicodeString out;
    f->format(static_cast<UDate>(dateMs), out);
    std::string s;
    out.toUTF8String(s);
    return s;
}

}  // namespace

std::string DateFormatter::formatDateShortLocale(double dateMs, const std::string& locale) {
    return formatShort(dateMs, locale, false);
}

std::string DateFormatter::formatTimeShortLocale(double dateMs, const std::string& locale) {
    return formatShort(dateMs, locale, true);
}

}  // namespace zt
