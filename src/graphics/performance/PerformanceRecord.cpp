/*
 * Turns a server answer into a list of values read by position, and derives from it the
 * percentages and ring angles to be shown. Reading past the end gives an empty text or 0, so
 * callers can ask for optional positions without checking the length. The angles are computed from
 * the percentage texts and not from the raw figures, so that ring and text agree.
 */
#include "graphics/performance/PerformanceRecord.h"

#include <charconv>
#include <cmath>

namespace zt {

PerformanceRecord PerformanceRecord::of(const pf::Value& answer) {
    PerformanceRecord r;
    if (answer.isList())
        for (const auto& v : *answer.list()) r.values.push_back(v);
    return r;
}

std::string PerformanceRecord::text(size_t i) const {
    if (i >= values.size()) return "";
    const pf::Value& v = values[i];
    if (v.isText()) return v.toText();
    if (v.isNullish()) return "";
    return v.toText();
}

double PerformanceRecord::number(size_t i) const {
    if (i >= values.size()) return 0;
    const pf::Value& v = values[i];
    if (v.isNumeric()) return v.toNumber();
    // Stays 0 when the text does not start with a number, since from_chars leaves it untouched on
    // failure; "12abc" gives 12.
    double d = 0;
    const std::string s = text(i);
    std::from_chars(s.data(), s.data() + s.size(), d);
    return d;
}

std::optional<double> PerformanceRecord::createdAt() const {
    if (values.empty()) return std::nullopt;
    const std::string last = text(values.size() - 1);
    const size_t at = last.find("creation:");
    if (at == std::string::npos) return std::nullopt;
    // Skips the nine characters of "creation:", so "creation:1500" gives 1500. A mark with no
    // number after it gives no time.
    const std::string ms = last.substr(at + 9);
    double d = 0;
    auto [end, ec] = std::from_chars(ms.data(), ms.data() + ms.size(), d);
    if (ec != std::errc()) return std::nullopt;
    return d;
}

std::string PerformanceRecord::percentText(double value, double matches) {
    const double share = value * 100 / matches;
    std::string s;
    // With no matches the division gives NaN for 0 / 0 and infinity for other values, and both are
    // written as zero.
    if (std::isnan(share) || std::isinf(share)) {
        s = "0";
    } else {
        // The shortest text that reads back as the number, as the server's own figures are written.
        char buf[64];
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, share);
        s = ec == std::errc() ? std::string(buf, end) : "0";
    }
    // The text is cut, not rounded: 2 of 3 matches is 66.66666… and becomes "66.66%".
    if (s.size() > 5) s.resize(5);
    return s + "%";
}

// Parsing stops at the "%", so "33.33%" gives 33.33 × 3.6 = 119.988 degrees.
double PerformanceRecord::angleOf(const std::string& percent) {
    double d = 0;
    std::from_chars(percent.data(), percent.data() + percent.size(), d);
    return d * 360 / 100;
}

PerformanceRecord::Arcs PerformanceRecord::arcs() const {
    const double matches = number(3);
    Arcs a{};
    a.wins = angleOf(percentText(number(0), matches));
    a.losses = angleOf(percentText(number(1), matches));
    a.draws = angleOf(percentText(number(2), matches));
    a.leaves = angleOf(percentText(number(4), matches));
    a.greyRing = a.wins == 0 && a.losses == 0 && a.leaves == 0;
    return a;
}

}  // namespace zt
