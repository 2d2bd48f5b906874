#pragma once

#include <string>

#include "platform/display/MovieClip.h"
#include "platform/display/Point.h"

namespace zt {

/// The domino table's clips, drawn in code in the design space (1137 × 640, 640 × 1137 upright):
/// - the table clip `DominoScreen`: the standard table with the line's reference tile
///   `centerPieceReference`, the drop previews `leftPiecePreview` and `rightPiecePreview` (frames
///   "dimmed" and "lit"), the play band's marks `bottomLeftMark` and `topRightMark`, the other seats'
///   hand areas `handAreaNorth`, `handAreaWest`, `handAreaEast` (each with `counterBall` and its
///   `counter`), the hand limits, the hands' reference tiles `centralPieceSouth` … `centralPieceTrash`,
///   the pass button `dominoPassButton` (three frames), the boneyard box "buy_box" (frames
///   "buyBoxDraw" and "buyBoxMano", boxes `draw` and `mano` with their slots `piece_N`, the counter
///   `total_pieces` with `buy_text`, frame 1 closed, "open" to 17, "close" to the end), and per seat
///   the action balloon "action_balloon_" (labels "first", "first_stop", "end"; `balloonColor` with
///   "green" and "red", `balloonTxt`) and the pass animations "pass_turn_anim_" and
///   "new_pass_turn_anim_";
/// - the end-of-hand panel `DominoMatchScreen` (frames "land" and "port": `totalText`,
///   `matchPtsText`, `t1Current`, `t2Current`, `t1Total`, `t2Total`, `winText`, `missingPoints`, per
///   seat slot a holder slot + "Player" with `playerName` and the picture `avatar`, and the box
///   `gameLogoPlace` the game's logo goes in);
/// - the locked-game overlay `DominoTrancado` (frames "landscape" and "portrait", an animated `anim`);
/// - the last-tile shine `DominoShine` with its looping `stars`.
class DominoClips {
  public:
    static void registerAll();
    static pf::MovieClipPtr dominoScreen(bool landscape, bool twoSeats);
    /// How far the two-seat table raises the boneyard box's holder.
    static double manoBoxRaise(bool landscape) { return landscape ? 100 : 20; }
    /// The older end-of-hand panel, drawn for its origin at matchScreenOrigin; with two seats the
    /// north and east slots (which show them) stand in their columns' middles.
    static pf::MovieClipPtr matchScreen(bool landscape, bool twoSeats);
    /// Where the table puts the older panel's origin.
    static pf::Point matchScreenOrigin(bool landscape);
    /// The middle of the newer panel on the table: clear of the hands and pip totals it reveals.
    static pf::Point matchScreenCentre(bool landscape);
    /// The middle of the older panel, which also holds the game's logo (its place `gameLogoPlace`).
    static pf::Point oldMatchScreenCentre(bool landscape, bool twoSeats);
    /// The variant's own logo ("domino", "dominodraw", "dominomano"), for when the shared one cannot
    /// be made.
    static pf::DisplayObjectPtr gameLogo(const std::string& game);
    /// The newer end-of-hand panel: frames "landscape", "portrait" and the same with "_mano", two team
    /// columns with a slot per seat (name "<seat>Name", picture "<seat>PlayerNew"), the hand's and the
    /// game's points, the winner marks and trophies, the round, the `logo` holder and the title.
    static pf::MovieClipPtr matchScreenNew(bool landscape, bool twoSeats);
    static pf::MovieClipPtr trancado(bool landscape);
    static pf::MovieClipPtr shine();
    /// The heavy tile's landing: a ring of dust spreading and fading, played once.
    static pf::MovieClipPtr heavy();
};

}  // namespace zt
