#pragma once

#include "platform/display/MovieClip.h"

namespace zt {

/// The art of the achievements screen, registered by symbol name:
/// "AchievementScreen" (frames "land" and "port"; `achiev` holds `noMsgText`,
/// `emptyAnimation` with `acceptButton` and `description`, the list area `sc`
/// and the header `top`, frame 1 the list view and 2 the ranking view, with
/// `pos`, `total`, `score`, `icon`, `gameList` and `combobox` (label `a`),
/// `combobox2` (options `a` and `b`; frame 2 open), the tabs `listAchievs` and
/// `ranking`, and `back`) and the row "AchievementBox" (frames 2 with a gift,
/// 3 without, 4 a short row; `giftValue`, `rare`, `rareText`, `imgPlaceHolder`,
/// `point`, `title`, `desc`, `progress`, the bar `bar` on its track `total`).
class AchievementClips {
  public:
    static void registerAll();
    static pf::MovieClipPtr screen();
    static pf::MovieClipPtr box();
    static double headerHeight(bool landscape) { return landscape ? 150 : 190; }
    static constexpr double BOX_W = 600, BOX_H = 130, TRACK_W = 107;
};

}  // namespace zt
