/*
 * Turns one achievement row into texts by position and derives from them the box's frame, the
 * gift, the share of players and the bar's place. Numbers are parsed when asked for, and a field
 * that is missing or not a number counts as 0.
 */
#include "graphics/achievements/AchievementRow.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace zt {

namespace {

// The whole text must be one finite number: "5 pts" and "inf" both fail.
bool readNumber(const std::string& s, double& out) {
    if (s.empty()) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}

}  // namespace

AchievementRow AchievementRow::of(const pf::Value& row) {
    AchievementRow r;
    // A null keeps its place as an empty text, since fields are read by index.
    if (row.isList())
        for (const auto& v : *row.list()) r.fields.push_back(v.isNullish() ? std::string() : v.toText());
    return r;
}

const std::string& AchievementRow::field(size_t i) const {
    static const std::string none;
    return i < fields.size() ? fields[i] : none;
}

int AchievementRow::gift() const {
    double d = 0;
    // "3" gives 3, while "2.5", "-1" and an empty text give 0.
    return readNumber(field(7), d) && d == std::floor(d) && d > 0 ? static_cast<int>(d) : 0;
}

int AchievementRow::frame() const {
    if (fields.size() <= 7) return 4;
    return gift() > 0 ? 2 : 3;
}

double AchievementRow::rarityPercent() const {
    double d = 0;
    if (!readNumber(field(8), d)) return 0;
    // 0.12345 becomes 1234.5, is cut to 1234 and gives 12.34.
    return std::floor(d * 10000) / 100;
}

double AchievementRow::progress() const {
    double d = 0;
    if (!readNumber(field(4), d)) return 0;
    return std::clamp(d, 0.0, 1.0);
}

// Half of a track of 107 gives 53.5 - 107 = -53.5; full progress gives 0.
double AchievementRow::barX(double progress, double trackWidth, double barWidth) {
    return progress * trackWidth - barWidth;
}

}  // namespace zt
