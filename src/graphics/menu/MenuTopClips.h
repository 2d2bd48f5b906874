#pragma once

#include <string>
#include <vector>

#include "platform/display/MovieClip.h"

namespace zt {

/// The older top menu's clip `menuTopMc`: four frames (no overlay, settings, problem report, player
/// search), the arrow `arrow` under the bar (frames 1, "vip", "noVip") and its eight buttons, each a
/// side-menu entry with its icon and label, stacked in a dark drop-down.
class MenuTopClips {
  public:
    /// The buttons' names, in the order they stand.
    static const std::vector<std::string>& buttonNames();
    static pf::MovieClipPtr menuTopMc(bool landscape);
    /// Stacks the visible buttons from the top and fits the drop-down's back to them.
    static void layOut(pf::MovieClip& menuTopMc);
};

}  // namespace zt
