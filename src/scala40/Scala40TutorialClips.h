#pragma once

#include <string>

#include "platform/display/MovieClip.h"

namespace zt {

/// The Scala 40 table's guided first deal, `TutorialScala40`: four layouts of eleven steps, frames 1 to
/// 11 ("land1"), 12 to 22 ("port1"), 23 to 33 ("portUltraVip1") and 34 to 44 ("portAds1"). Each step is a
/// coach panel (`background`) with its message (`msg`), the next button's drawn place (`bg`) with its
/// label (`btnText`), the skip control (`exit`), and the one touch area (`realButton`) the table moves
/// onto the drawn place. The texts are written in the base locale; the table translates them.
class Scala40TutorialClips {
  public:
    static constexpr int STEPS = 11;
    static constexpr int LAYOUTS = 4;
    /// The step whose message and label take touches.
    static constexpr int TOUCHABLE_STEP = 7;

    static void registerAll();
    static pf::MovieClipPtr tutorial();
    /// The base-locale message and button label of a step (1 to 11).
    static std::string message(int step);
    static std::string buttonLabel(int step);
};

}  // namespace zt
