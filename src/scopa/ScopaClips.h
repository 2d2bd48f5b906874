#pragma once

#include <string>

#include "platform/display/MovieClip.h"

namespace zt {

/// The Scopa table's clips, drawn in code in the design space (1137 × 640, 640 × 1137 in portrait):
/// - the table clip `ScopaScreen`: the standard table with, per seat, the markers "hand_", "capture_"
///   and their Scopone places, the pile frame "capture_<seat>_frame" (frame 2 the user's) and counter
///   "capture_<seat>_quantity" (text `points`); the table-card rows "community_card",
///   "community_card_lower" and their compact forms, the tap zone "community_cards_position", the
///   capture spot "hand_to_capture", the deck and its counter, the choice-panel bounds
///   ("left_placeholder", "right_placeholder", "line_0_placeholder" to "line_2_placeholder"), the
///   count markers (text `marker_text`), the sweep banner "scopa_animation", the "carpet", the "tips",
///   the live score block "scores" and the "sort_button";
/// - a choice panel for an option of any number of cards (`choicePanel`), the slot shadow
///   `ScopaCardShadow`, the end-of-hand panel `ScopaMatchScreen`, the training set-up dialog and the
///   match-length dialog.
class ScopaClips {
  public:
    static void registerAll();
    static pf::MovieClipPtr scopaScreen(bool landscape);
    /// The small cards of a choice panel are drawn at this scale.
    static constexpr double SMALL_CARD_SCALE = 0.3;
    static pf::MovieClipPtr choicePanel(int cards);
    static pf::MovieClipPtr cardShadow(const std::string& orientation);
    /// Frames: 1 landscape four seats, 2 portrait four seats, 3 landscape two seats, 4 portrait two seats.
    static pf::MovieClipPtr matchScreen();
    /// The tutorial overlay: 39 frames, 13 steps a block (landscape 1 to 13, portrait 14 to 26, tall
    /// portrait 27 to 39; the last of each labelled "land13", "port13" and "port13-ultra"), with the
    /// step text `msg`, the next button `realButton` (caption `btnText`) at the place of its marker `bg`,
    /// the `exit` button and the dimmed `background`.
    static pf::MovieClipPtr tutorialScopa(bool landscape);
    /// The score guide: frames "landscape", "portrait_ads" and "portrait"; the text `label`, the
    /// primiera table `primieraTable` (frame 1 other decks, 2 the Napolitan one), `closeBtn` and `okBtn`.
    static pf::MovieClipPtr pointsGuide();
};

}  // namespace zt
