/*
 * Turns the three typed fields of a birth date into a moment in milliseconds and back, and
 * supplies their order, names and placeholders by locale. Both directions go through the device's
 * local calendar, so the result depends on its time zone. The functions keep no state.
 */
#include "graphics/profile/BirthDate.h"

#include <cctype>
#include <cmath>
#include <ctime>

namespace zt {

namespace {

/// A whole number of the digits only; -1 when the text is empty or holds anything else.
int wholeOf(const std::string& text) {
    // At most four characters are accepted, which keeps the value at 9999 or below, so the sum
    // cannot overflow. A sign or a space also gives -1.
    if (text.empty() || text.size() > 4) return -1;
    int v = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
        v = v * 10 + (c - '0');
    }
    return v;
}

std::tm localOf(int64_t ms) {
    const std::time_t t = static_cast<std::time_t>(ms / 1000);
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}

std::string twoDigits(int v) {
    return (v < 10 ? "0" : "") + std::to_string(v);
}

}  // namespace

std::array<BirthDate::Part, 3> BirthDate::order(const std::string& locale) {
    if (locale == "_en_US") return {Part::Month, Part::Day, Part::Year};
    return {Part::Day, Part::Month, Part::Year};
}

// For the last field it returns false and leaves `out` untouched. With "_en_US", Day gives Year
// and Year gives false.
bool BirthDate::next(const std::string& locale, Part part, Part& out) {
    const auto o = order(locale);
    for (size_t i = 0; i + 1 < o.size(); ++i)
        if (o[i] == part) {
            out = o[i + 1];
            return true;
        }
    return false;
}

std::string BirthDate::placeholder(const std::string& locale, Part part) {
    switch (part) {
        case Part::Day:
            return "dd";
        case Part::Month:
            return "mm";
        case Part::Year:
            return locale == "_pt_BR" ? "aaaa" : "yyyy";
    }
    return "";
}

const char* BirthDate::name(Part part) {
    switch (part) {
        case Part::Day:
            return "day";
        case Part::Month:
            return "month";
        case Part::Year:
            return "year";
    }
    return "";
}

std::string BirthDate::digits(const std::string& text) {
    std::string out;
    for (char c : text)
        if (std::isdigit(static_cast<unsigned char>(c))) out += c;
    return out;
}

double BirthDate::sent(const std::string& locale, const std::string& dayText, const std::string& monthText,
                       const std::string& yearText, int64_t nowMs) {
    auto clean = [&](const std::string& t, Part p) {
        // A placeholder becomes empty text, which wholeOf reads as -1 and which so ends in
        // not-a-number.
        return t == placeholder(locale, p) || t == "yyyy" || t == "aaaa" ? std::string() : t;
    };
    const int day = wholeOf(clean(dayText, Part::Day)), month = wholeOf(clean(monthText, Part::Month)),
              year = wholeOf(clean(yearText, Part::Year));
    if (day < 0 || month < 0 || year < 0) return std::nan("");
    std::tm at = localOf(nowMs);
    // The calendar structure counts years from 1900 and months from 0. Values out of range are
    // left for mktime to normalise: 31 February 2001 becomes 3 March 2001.
    at.tm_year = year - 1900;
    at.tm_mon = month - 1;
    at.tm_mday = day;
    // -1 lets mktime work out daylight saving for the birth date itself; keeping today's flag
    // could shift the time by an hour.
    at.tm_isdst = -1;
    const std::time_t t = std::mktime(&at);
    return static_cast<double>(t) * 1000.0 + static_cast<double>(nowMs % 1000);
}

BirthDate::Shown BirthDate::show(double ms) {
    const std::tm at = localOf(static_cast<int64_t>(std::floor(ms)));
    return {twoDigits(at.tm_mday), twoDigits(at.tm_mon + 1), std::to_string(at.tm_year + 1900)};
}

}  // namespace zt
