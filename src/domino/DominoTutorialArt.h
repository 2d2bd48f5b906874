#pragma once

#include "platform/display/MovieClip.h"

namespace zt {

/// The domino tutorial's drawings: "TutorialDomino" (116 frames, each with `background`, the
/// button's place `bg`, `realButton` with its label `btnText`, `exit`, `msg` and the frame's
/// animated picture) and the arrow "TutorialArrow" put on the tile to play.
class DominoTutorialArt {
  public:
    static void registerAll();
    static pf::MovieClipPtr tutorial(bool landscape);
    static pf::MovieClipPtr arrow();
};

}  // namespace zt
