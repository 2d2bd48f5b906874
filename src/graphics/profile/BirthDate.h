#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace zt {

/// The birth date of the profile form: the order and placeholders of its
/// three fields by locale, and the reading of what was typed into a moment.
/// What was typed is set on the calendar as it stands: day 32, month 13 or
/// 31 February roll over into a later date as calendar arithmetic does, and
/// a two-digit year is that year of the calendar.
class BirthDate {
  public:
    enum class Part { Day, Month, Year };
    /// The three places of the fields, in design units.
    static constexpr std::array<double, 3> PLACES = {73.8, 263.2, 455.4};

    /// The fields from left to right: month, day, year for "_en_US"; day, month, year otherwise.
    static std::array<Part, 3> order(const std::string& locale);
    /// The field that comes after this one in the order, if any.
    static bool next(const std::string& locale, Part part, Part& out);
    static std::string placeholder(const std::string& locale, Part part);
    static const char* name(Part part);

    /// Only the digits of the text.
    static std::string digits(const std::string& text);

    /// The birth date the profile screen sends: the fields read as decimal integers set on the local
    /// calendar date of the moment nowMs (its time of day kept, the calendar's rollover applied), in
    /// ms since 1970; not a number when a field does not read as an integer (a placeholder, nothing).
    static double sent(const std::string& locale, const std::string& day, const std::string& month,
                       const std::string& year, int64_t nowMs);

    /// A stored date shown in the device's time zone: day and month with two digits, the year in full.
    struct Shown {
        std::string day, month, year;
    };
    static Shown show(double ms);
};

}  // namespace zt
