#pragma once

#include "platform/display/MovieClip.h"

namespace zt {

/// The header's performance panel `stats` (frame 6): `top` with the game and period buttons
/// `gameType` and `rankingType` (each with its text `text`), and `bottom`, the performance body:
/// `gameName`, `leftData`, `rightData`, `rankLevel`, `rankName`, the level bar `progress` (`bar` over
/// `total`), the background `bg`, `leftPanel` with the row labels and `rightPanel` with `achievLabel`.
class PerformancePanelClips {
  public:
    /// The height of the panel's top, under which the body stands.
    static constexpr double TOP_H = 88;
    static pf::MovieClipPtr statsPanel(bool landscape);
    static pf::MovieClipPtr performanceBody(bool landscape);
};

}  // namespace zt
