#pragma once

#include <memory>
#include <string>

#include "platform/display/MovieClip.h"

namespace zt {

class ScratchCard;

/// The art of the streak screen, in the design space.
///
/// The screen clip: frame 1 portrait, 2 landscape, each with `panel`: its timeline runs the entrance
/// (frames 1 to 160, the last labelled "last") and holds `streak_close`, `jokers`, `jokerIcon` (frame
/// 2 with jokers), `streakCounter` (the number clip `streakCounter` with `digit1` to `digit3`, and
/// `days_playing`), `skip`, `streak_slots` (`card01` to `card07`), `streakCardsReveal` (`card1` to
/// `card7` and `todayCard`) and `dialog`.
///
/// The dialog stops at frame 1 and has the frames "firstPlay", "streakReset", "jokerUsed",
/// "streakComplete", "newDeck" and "buy2Jokers" with `dialogTxt`, `skip`, `reaction`, `awardCard`
/// (`scratch_card` with `logo`, `scratch_here`, `prize`, `scratch`, `btn_collect`, `prize_check`,
/// `confete1`, `confete2`), `card1` to `card7`, `buyBtn` (`price`), `playButton` and `buyFeedBack`.
class StreakClips {
  public:
    static constexpr int PANEL_FRAMES = 160;
    static constexpr int AWARD_FRAMES = 26;
    static void registerAll();
    static pf::MovieClipPtr screen();
    /// The prize container: one frame per prize type, labelled by it. "coins" has the text `coins`;
    /// "joker" and "table" the text `label`; "table" the felt clip `table` (a frame per felt name,
    /// its colour in `title`); "card" the deck tile `item` (frame "card": `area`, `back`, `card`);
    /// "dominoPiece" the domino tile `peca`; the others a holder `item` for the prize's own clip.
    static pf::MovieClipPtr prizeContainer();
    /// A fresh scratch card (`scratch`) with its silver cover `bmp`, at its place on the card.
    static std::shared_ptr<ScratchCard> newScratch();
    /// The scratch card logo's frame: the user's locale without its leading "_" (as "pt_BR").
    static std::string logoFrame();
};

}  // namespace zt
