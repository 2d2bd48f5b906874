#pragma once

#include "platform/display/MovieClip.h"

namespace zt {

/// The art of the reward popups, drawn in the design space.
///
/// The daily bonus popup (drawn into the popup itself): frames 1 portrait, 2 landscape, 5 portrait
/// with a video offer, 6 landscape with a video offer (3 and 4 repeat 1 and 2); children `bg` (the
/// dimmed background), `matchValueTitle`, `bonus`, `days` (five day cells), `rewardVideo`, `btns`,
/// `close` and `animatedcoins` (with `shine`, `star1`, `star2`).
///
/// A day cell: `bg` (frame 2 today, with `shine`), `day`, `lastDay`, `today` (frame 1 tomorrow,
/// frame 2 today, with `shine`), `coin` (frames 1 to 5), `value` and `ok`.
///
/// The button row `btns`: frame 1 `ok` and `more` (with `moreTxt`), frame 2 `ok` and `thanks`.
///
/// The ranked-table bonus offer: `box` at frame 1 portrait or 2
/// landscape, with `close`, `descTxt`, `ok` and `playTxt`.
class RewardClips {
  public:
    static void registerAll();
    /// Draws the daily bonus popup's frames and children into the clip.
    static void drawDailyBonus(pf::MovieClip& popup);
    static pf::MovieClipPtr dayCell();
    static pf::MovieClipPtr bonusButtons();
    /// Draws the ranked-table bonus offer into the clip.
    static void drawAncorageBonus(pf::MovieClip& offer);

    /// The achievement and mission popups ("AchievNotifyWithCoin", "AchievNotifyNoCoin" and their
    /// "Default" looks for screens other than tables): "firstAnim", "secondAnim", ("thirdAnim" with
    /// coins) and "endAnim"; `notifyTxt` (three frames of `title` and `desc`), `notifyIcon` and, with
    /// coins, `notifyValueAmount` with `desc`.
    static pf::MovieClipPtr notifyPopup(bool withCoins, bool atTable);

    /// The floating free-coins button ("wbtn", its origin at the top left): frame 1 the new design (3 the
    /// same), frame 2 the old one; `close`, `playBtn` with the countdown clip `timer` and the art
    /// `newBtn`, and the old art `old`.
    static pf::MovieClipPtr watchVideoButton();

    static constexpr int PORTRAIT = 1;
    static constexpr int LANDSCAPE = 2;
    static constexpr int PORTRAIT_VIDEO = 5;
    static constexpr int LANDSCAPE_VIDEO = 6;
};

}  // namespace zt
