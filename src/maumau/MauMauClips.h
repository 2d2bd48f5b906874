#pragma once

#include <string>

#include "platform/display/MovieClip.h"

namespace zt {

/// The Mau-Mau table's clips that carry behaviour of their own, drawn in code:
/// - the own suit chooser "animacaoJ_A" (44 frames, the buttons "buttonPaus", "buttonCopas",
///   "buttonEspadas" and "buttonOuros"): it stops on frame 1 (closed), on frame 22 (open, sending
///   MID_ANIM) and on frame 44 (closed again); its closing starts at the label "suitChooser";
/// - the Mau-Mau button "maumau_button" (texts `maumauButtonTxt`, `maumauButtonTxt2`; the labels
///   "normal", "down", "inactive" and the same with "_fr" for the French locale);
/// - the pass button "pass_button" (texts `passButtonTxt`, `passButtonTxt2`; "normal", "down",
///   "inactive");
/// - a seat's punishment ball "bola_<seat>" (its `bola` holds the text `numero`), played from "in",
///   "quique" and "out": the entry and the bounce stop shown on frame 11, the exit hides it on
///   frame 16 and rests it on frame 1.
class MauMauClips {
  public:
    static constexpr const char* MID_ANIM = "MID_ANIM";
    static constexpr int SUIT_CHOOSER_FRAMES = 44;
    static constexpr int SUIT_CHOOSER_OPEN = 22;
    static constexpr int BALL_SHOWN = 11;
    static constexpr int BALL_GONE = 16;

    static pf::MovieClipPtr suitChooser();
    static pf::MovieClipPtr maumauButton();
    static pf::MovieClipPtr passButton();
    /// The sort button "sort_button": "normal", "down", "inactive" by number, the same with "2" by suit.
    static pf::MovieClipPtr sortButton();
    /// The accuse button "acusate_button": "normal", "down", "inactive".
    static pf::MovieClipPtr accuseButton();
    static pf::MovieClipPtr punishmentBall(const std::string& seat);
};

}  // namespace zt
