#pragma once

#include "platform/display/MovieClip.h"

namespace zt {

/// The header's trophies panel `trophy` (frame 4): a dark ground the height of the screen under the
/// bar, `top` with the panel's title and the kinds' drop-down `combobox` (see TrophyFilter), and the
/// page bar's ground `pagesGround`, hidden.
class TrophyPanelClips {
  public:
    static constexpr double TOP_H = 120;
    static constexpr uint32_t GROUND = 0x0E2235;
    static pf::MovieClipPtr trophyPanel(bool landscape);
};

}  // namespace zt
