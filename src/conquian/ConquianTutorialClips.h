#pragma once

#include <string>

#include "platform/display/MovieClip.h"

namespace zt {

/// The Conquián lesson's drawings: the panel `TutorialConquian`, five blocks of fourteen frames
/// (one block per screen layout, a frame per step), each a coach panel with the text fields
/// `msg1` to `msg4`, the next button `nextBtn` with its label `btnText` (which takes no taps) and
/// the close control `exit`. The lesson's arrow is the tables' shared pointer, named `TutorialArrow`.
/// Only the panel's controls take taps, so the table beneath answers
/// wherever the panel leaves it free.
class ConquianTutorialClips {
  public:
    static constexpr int STEPS = 14;
    static constexpr int BLOCKS = 5;
    /// The sizes of a step's lead (`msg1`) and of the texts that follow it.
    static constexpr double LEAD_SIZE = 17;
    static constexpr double TEXT_SIZE = 14;

    static void registerAll();
    static pf::MovieClipPtr panel();
    /// The label of the first frame of a block (0 to 4).
    static const std::string& blockLabel(int block);
};

}  // namespace zt
