#pragma once

#include <string>

#include "platform/display/MovieClip.h"
#include "platform/value/Value.h"

namespace zt {

/// The statistics panel of a player's compact performance: the game's name, the level block when
/// the record has one (level, progress bar, rank name and icon), and two columns of figures.
class PerformancePanel {
  public:
    /// The heights of the panel's background: with the level block, and without it.
    static constexpr double TALL = 340, SHORT = 250;
    /// Where the columns stand: under the level block, or in its place; their height and first line.
    static constexpr double COLUMNS_FULL = 150, COLUMNS_COMPACT = 60, COLUMN_H = 170, LINES_TOP = 12;

    /// Fills the panel from a performance record, with `header` as its game's name; without a record
    /// the panel is hidden.
    static void populate(const pf::Value& data, pf::MovieClip* mc, const std::string& header);
    /// The panel's art, w wide (names as `populate` reads them).
    static pf::MovieClipPtr art(double w);
};

}  // namespace zt
