#pragma once

#include "platform/display/MovieClip.h"

namespace zt {

/// The art of the daily missions overlay (drawn into the overlay itself): frames 1 new layout, 2 new
/// layout with the video button, 3 and 4 the former layout without and with it; children `card1` to
/// `card3`, `closeBtn`, `daily_challenge_title`, `dontShow` (frames "on" and "off", with
/// `dontShowText`), `lightbox`, `rewardVideo` (`rewardVideoText`, `rewardCoins`), `title` (a frame
/// per locale, "new-" first in the new layout) and `titleshine`. In the former layout `closeBtn` is a
/// worded button with frames "small", "medium" and "large" (texts `close_text_small` and so on).
///
/// A mission card: frame 1 in progress, 2 goal reached, 3 collected, each with `wrapper` holding
/// `value`, `steps`, `description`, `icon` (frames 1 to 3 with `stack`, which piles its coins once and
/// holds `shine` from its eighth frame, the top tier also `flare`), `bar` with
/// `filler`, `star1` to `star3` (frame 1 lit, 2 unlit), `btn_close`, `btn_collect` (`label`) and
/// `collectAnimation` (`you_won` with `label`).
class MissionClips {
  public:
    static void drawOverlay(pf::MovieClip& overlay);
    static pf::MovieClipPtr card(const std::string& name);
    static constexpr double CARD_W = 540, CARD_H = 210;
    /// The panel, centred on the overlay's origin.
    static constexpr double OVERLAY_W = 600, OVERLAY_H = 840;
};

}  // namespace zt
