#pragma once

#include "platform/display/MovieClip.h"

namespace zt {

/// The header's achievements panel `achiev` (frame 5): `top`, frame 1 the list view and 2 the ranking
/// view. Both views carry the user's standing `pos`, `total` and `score` and the tabs `listAchievs` and
/// `ranking`; the list view the game button `gameList` (its slot `a` with the text `text`) and the
/// obtained drop-down `combobox`, the ranking view the drop-down `combobox2` and the column heads. A
/// drop-down shows slot `a` on frame 1 and slot `b` under it on frame 2.
class AchievementPanelClips {
  public:
    /// The height of the panel's top; the list and the ranking start under it.
    static constexpr double TOP_H = 240;
    static pf::MovieClipPtr achievPanel(bool landscape);
    /// Registers the clips of the panels' family that the statistics screens show: the empty-list
    /// animations and the rankings' filter buttons.
    static void registerAll();
};

}  // namespace zt
