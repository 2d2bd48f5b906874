#pragma once

#include "platform/display/MovieClip.h"

namespace zt {

/// The duel's drawings:
/// - the header `duel_header` of the table clip (hidden outside duels), over the info bar's place:
///   per side an avatar (`blue_avatar`, `red_avatar`), a progress bar (`blue_bar`, `red_bar` in their
///   tracks `blue_track`, `red_track`, masked by them, moving from the 0 % to the 100 % x in the
///   track's space), its text and the move count; and the places
///   "slot" + suit letter where the table lays the opponent's top foundation cards;
/// - the matchmaking panel `SolitaireMatchmakingScreen` (frame 1 upright, 2 lying): logo, the two
///   avatars and name plates, the status text "searching", the prize ("matchvalue", "reward"), the
///   felt `table_big`, `invite` and `back`;
/// - the start countdown `SolitaireDuelCountdown` (3, 2, 1, its `banner`), played once;
/// - the duel result panel `SolitaireDuelEndScreen` (frame 1 upright, 2 lying) with both sides'
///   figures, names, progress bars and ribbons, and its `footer` buttons;
/// - the trophy of the duel's winner `SolitaireRedTrophyLandscape` / `SolitaireRedTrophyPortrait`,
///   played once: its `close`, then the winner's `avatar`, `nick`, `won` and `won2` appear in turn.
class SolitaireDuelClips {
  public:
    /// The bars' x at 0 % and 100 % progress, by orientation.
    static constexpr double BAR_EMPTY_PORTRAIT = -331, BAR_FULL_PORTRAIT = 97;
    static constexpr double BAR_EMPTY_LANDSCAPE = -152, BAR_FULL_LANDSCAPE = 19;
    static constexpr int COUNTDOWN_FRAMES = 60;
    static constexpr int TROPHY_FRAMES = 75;

    static void registerAll();
    static pf::MovieClipPtr duelHeader(bool landscape);
    static pf::MovieClipPtr matchmaking(bool landscape);
    static pf::MovieClipPtr countdown();
    static pf::MovieClipPtr duelEndScreen(bool landscape);
    static pf::MovieClipPtr trophy(bool landscape);
    /// A name plate: frames "normal_" / "vip_" followed by "small", "medium" or "long", the name in
    /// `plate.content.txt`.
    static pf::MovieClipPtr namePlate(const std::string& name);
};

}  // namespace zt
