#pragma once

#include <string>

namespace zt {

/// Countdown texts and short dates.
class DateFormatter {
  public:
    /// "HH:MM:SS" of a count of seconds (hours may have more than two digits).
    static std::string convertToHHMMSS(double seconds);
    static std::string doubleDigitFormat(int n);
    /// The date (ms since 1970) in the short date style of a locale code ("_pt_BR"), in local time.
    static std::string formatDateShortLocale(double dateMs, const std::string& locale);
    /// The time of day (ms since 1970) in the short time style of a locale code, in local time.
    static std::string formatTimeShortLocale(double dateMs, const std::string& locale);
};

}  // namespace zt
