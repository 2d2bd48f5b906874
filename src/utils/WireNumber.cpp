/*
 * Turns loosely typed values into ints, replacing what does not fit by a fallback and logging it.
 * The checks build on each other: addCount uses count, which uses toIntOr, which uses toInt.
 */
#include "utils/WireNumber.h"

#include <cmath>
#include <limits>

#include "platform/value/Convert.h"
#include "utils/Logger.h"

namespace zt {

namespace {

Logger& wireLog() {
    return Logger::getLogger("utils::WireNumber");
}

}  // namespace

std::optional<int> WireNumber::toInt(const pf::Value& v, const std::string& where) {
    if (auto n = pf::exactValue<int>(v)) return n;
    wireLog().warn("{}: {} {} is no whole number an int holds; left out", where, v.kindName(), v.toText(64));
    return std::nullopt;
}

int WireNumber::toIntOr(const pf::Value& v, int fallback, const std::string& where) {
    if (v.isNullish()) return fallback;
    return toInt(v, where).value_or(fallback);
}

int WireNumber::count(const pf::Value& v, const std::string& where) {
    const int n = toIntOr(v, 0, where);
    if (n >= 0) return n;
    wireLog().warn("{}: a count of {}; left out", where, n);
    return 0;
}

int WireNumber::addCount(int total, const pf::Value& v, const std::string& where) {
    const int n = count(v, where);
    // Compared by subtraction because the sum itself could overflow: with a total of 2147483640
    // only 7 more fit, so 10 is refused. The total must not be negative.
    if (n <= std::numeric_limits<int>::max() - total) return total + n;
    wireLog().warn("{}: {} more would take the total {} past what an int holds; left out", where, n, total);
    return total;
}

bool WireNumber::fits(double n, double most, const std::string& where) {
    // A NaN fails the first comparison, and 2.5 differs from its floor.
    if (n >= 0 && n <= most && n == std::floor(n)) return true;
    wireLog().warn("{}: {} refused; the game holds 0 to {}", where, n, most);
    return false;
}

}  // namespace zt
