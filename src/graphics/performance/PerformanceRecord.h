#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/value/Value.h"

namespace zt {

/// A player's statistics as the server answers them, read by position:
/// wins, losses, draws, matches, leaves, time, position, points, trophies,
/// then optionally the level block and "creation:" with the account's birth.
struct PerformanceRecord {
    std::vector<pf::Value> values;

    static PerformanceRecord of(const pf::Value& answer);
    /// The value at the index as shown ("" when absent).
    std::string text(size_t index) const;
    double number(size_t index) const;
    /// The account's creation time in ms, when the last value carries it.
    std::optional<double> createdAt() const;
    /// A share of the matches as the screen writes it: value × 100 / matches, cut to five
    /// characters, "%" after; no matches give "0%".
    static std::string percentText(double value, double matches);
    /// The angle (degrees) of a percentage text as shown.
    static double angleOf(const std::string& percent);

    struct Arcs {
        double wins, losses, draws, leaves;
        bool greyRing;  // wins, losses and leaves all 0
    };
    Arcs arcs() const;
};

}  // namespace zt
