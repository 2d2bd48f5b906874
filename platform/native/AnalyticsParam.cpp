/*
 * Converts a parameter to text or to a number, whichever kind it holds.
 */
#include "platform/native/AnalyticsParam.h"

#include <charconv>

namespace pf {

std::string AnalyticsParam::text() const {
    if (const auto* t = std::get_if<std::string>(&value_)) return *t;
    if (const auto* i = std::get_if<int64_t>(&value_)) return std::to_string(*i);
    // The shortest text that reads back as the same number.
    char buf[32];
    // Writes 0.1 as "0.1" and 2.0 as "2", like the integer. to_chars adds no terminating zero, so
    // the string is built up to end.
    auto end = std::to_chars(buf, buf + sizeof buf, std::get<double>(value_)).ptr;
    return std::string(buf, end);
}

double AnalyticsParam::number() const {
    if (const auto* i = std::get_if<int64_t>(&value_)) return static_cast<double>(*i);
    if (const auto* d = std::get_if<double>(&value_)) return *d;
    return 0;
}

}  // namespace pf
