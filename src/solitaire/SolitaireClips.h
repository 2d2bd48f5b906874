#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/Point.h"

namespace zt {

/// The solitaire screen's clips, drawn in code in the design space (1137 × 640, 640 × 1137 upright):
/// - the table clip `SolitaireScreen`: the standard felt and message strip, the info bar "bar", the
///   position marks of the stock ("posdeck"), the waste ("posdiscard"), the seven columns ("pos1" to
///   "pos7") and the four foundations ("pos" + suit letter) with their slot art, the drop zones
///   "hitbox1" to "hitbox8", the stock count and tap area, the tip marks, the power-up buttons
///   "undo", "restart", "dica" and "unlock", the finish button "complete", "btncards", the own
///   avatar "avatar_img" and "nick", and the coin count "credits" (text `txt`) on its plate "pill"
///   (3 frames) with the sign-in prompt "join_text" and "login_bt" (hit area `hb`) — lying on the
///   table, upright in the info bar (there "credits" has 11 frames, one per digit count, and the
///   button is "loginBt");
/// - the mode lobby `SolitaireLobby` (frame 1 upright, frame 2 lying): the three mode cards, the
///   arrows, the selection dots, the highscore banner, the header, the ranking entry and play;
/// - the result panel `SolitaireEndScreen`, the hand marker `HandTip`.
class SolitaireClips {
  public:
    static void registerAll();
    static pf::MovieClipPtr solitaireScreen(bool landscape);
    static pf::MovieClipPtr lobby(bool landscape);
    /// Where the lobby's left and right mode cards stand (their origin, at the card's left part).
    static double modeCardLeftX(bool landscape) { return landscape ? 109.85 : -245.55; }
    static double modeCardRightX(bool landscape) { return landscape ? 740.85 : 533.55; }
    static pf::MovieClipPtr endScreen(bool landscape);
    static pf::MovieClipPtr handTip();
    /// The end-of-deal dialog: the coins won, a new deal, leave, close.
    static pf::MovieClipPtr creditsDialog(bool landscape);
    /// The restart dialog (frames "restart_portrait" and "restart_landscape"): "restart" (the same
    /// deal), "newseed" (a new deal) with their captions, the title "saldoTitle", "close".
    static pf::MovieClipPtr restartDialog(bool landscape);
    /// The pause overlay `SolitairePause` (frame 1 upright, 2 lying): the felt `table_big`, `title`,
    /// `desc` and the play button's `playText`.
    static pf::MovieClipPtr pauseOverlay(bool landscape);
    /// The felt "table_big" behind the lobby and the pause: one labelled frame per felt colour and side.
    static pf::MovieClipPtr felt(bool landscape);

    /// The scale of a card clip on the table of the orientation.
    static double cardScale(bool landscape) { return landscape ? 0.55 : 0.5; }
    /// Where the first card of a column lies.
    static pf::Point columnPoint(int column, bool landscape);
    /// Where a foundation lies, by suit letter.
    static pf::Point foundationPoint(const std::string& suit, bool landscape);
    /// Where a floating points deduction starts in the info bar: beside the points, clear of the
    /// cards, which lie over whatever is below the bar.
    static pf::Point pointsLabelSpot(bool landscape);
    /// Where the "+1" of an undo starts, in the info bar.
    static pf::Point undoLabelSpot(bool landscape);
    /// How far the bar's floating figures rise.
    static constexpr double FIGURE_RISE = 25;
};

}  // namespace zt
