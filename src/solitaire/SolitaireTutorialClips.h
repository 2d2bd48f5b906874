#pragma once

#include "platform/display/MovieClip.h"

namespace zt {

/// The Klondike tutorial's drawings:
/// - the overlay `TutorialSolitaire`: fourteen frames upright, then the same fourteen lying; each a
///   message panel ("bg") with the step's text "msg" and the cross "exit"; the welcome frame adds the
///   title "msgtitle" and the buttons "cancel" / "confirm" (captions "labelNo" / "labelYes"), the
///   second frame "confirm", the third the second text "msgb", the thirteenth the button "next";
/// - the arrow `TutorialArrow` (pointing down at rest, turned by the table), when no other game has
///   drawn one;
/// - the target highlight `TutorialHighlight`, a glowing card outline that takes no taps.
/// The panel keeps clear of the columns, the stock, the waste and the buttons the steps point at.
class SolitaireTutorialClips {
  public:
    static constexpr int STEPS = 14;

    static void registerAll();
    static pf::MovieClipPtr overlay();
    static pf::MovieClipPtr arrow();
    static pf::MovieClipPtr highlight();
};

}  // namespace zt
