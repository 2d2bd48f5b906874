#pragma once

#include <string>
#include <vector>

#include "platform/value/List.h"
#include "platform/value/Value.h"

namespace zt {

/// One achievement as the server lists it: name, image path, description,
/// points, progress (0 to 1), count, count needed, then optionally the gift
/// value and the share of players who have it.
struct AchievementRow {
    std::vector<std::string> fields;

    static AchievementRow of(const pf::Value& row);
    const std::string& field(size_t i) const;
    /// The box's frame: 2 with a gift, 3 without one, 4 for a short row.
    int frame() const;
    int gift() const;
    /// The share of players, as a percentage cut (not rounded) to two decimals.
    double rarityPercent() const;
    double progress() const;
    /// The bar's x: the visible part of a track of trackWidth equals the progress.
    static double barX(double progress, double trackWidth, double barWidth = 107);
};

}  // namespace zt
