#pragma once

#include <string>

#include "platform/display/MovieClip.h"

namespace zt {

/// The art of the trophy screen, registered as "TrophyScreen": frames "land"
/// and "port", each with `trophy` holding `noMsgText`, the empty-collection
/// animation `emptyAnimation` (with `tournamentButton`) and the header `top`
/// with the filter switch `combobox` (frames 1 closed, 2 open; options `a`,
/// `b`, `c`, each with `text`) and `back`.
class TrophyClips {
  public:
    static void registerAll();
    static pf::MovieClipPtr screen();
    /// The empty collection: an empty shelf whose cup rises into view over its frames, with a button
    /// (`text`) of the given name below it; w wide.
    static pf::MovieClipPtr emptyAnimation(double w, const std::string& buttonName);
    /// The kinds' drop-down `combobox` (see TrophyFilter), FILTER_W wide, each slot FILTER_H high.
    static pf::MovieClipPtr filterBox();
    static constexpr double FILTER_W = 240, FILTER_H = 50;
    static double headerHeight(bool landscape) { return landscape ? 90 : 110; }
};

}  // namespace zt
