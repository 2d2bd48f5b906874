#pragma once

#include "platform/display/MovieClip.h"

namespace zt {

/// The clips of the Sueca lesson, drawn in code:
/// - `TutorialSueca`: five layouts of the lesson's 19 steps (95 frames; the frame of step s is the
///   layout's offset plus s: landscape 0, upright on a tall screen 19 without and 38 with the pass,
///   upright 57 without and 76 with it). Each frame has the text `msg`, the next button `realButton`
///   over its place mark `bg`, the button's label `btnText` and the leave button `exit`; step 1 carries
///   the character `character`, step 2 `character2`, step 19 `character3`, step 6 the card animation
///   `power` and step 7 `stronger` (the strong-card animation, `strongCard`);
/// - `TutorialBlueArrow`: the arrow that points at the user's picture.
class SuecaTutorialClips {
  public:
    static constexpr int STEPS = 19;
    static constexpr int LAYOUTS = 5;
    static void registerAll();
    static pf::MovieClipPtr tutorial();
    static pf::MovieClipPtr arrow();

    static constexpr int STRONG_FRAMES = 80;
    static constexpr int STRONG_LOOP_FROM = 14;
    static constexpr int STRONG_PASSES = 45;
    /// The strong-card animation: it stops on its first frame; played on its own timeline, each time it
    /// reaches its last frame it counts a pass and plays on from frame 14, and on the 45th pass it stops
    /// on the last frame. While a frame player drives it frame by frame (the clip stands stopped), its
    /// loop stays out of the way, so the player's passes run from the first frame to the last.
    static pf::MovieClipPtr strongCard();
};

}  // namespace zt
