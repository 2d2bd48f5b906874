#pragma once

#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"

namespace zt {

/// The rummy table's lesson overlay, `TutorialCacheta`: a landscape block from frame 1 and a portrait
/// block from frame 19, each with the frames of steps 1 to 14 in step order ("land1" … "land14",
/// "port1" … "port14"), then the variant frames ("…6_ginrummy", "…11_chinchon", "…12_chinchon"; the
/// portrait block also "port10_chinchon") and the closing step ("land15", "port15"). A frame shows the
/// step's panel (`background`) with its message (`msg`) and picture (`character` with `detail` and
/// `eyes`, `trio`, `trioGinRummy`, `sequence`, `pileClick`, `drag` or `trash`), the skip control
/// (`exit`), the screen's border (`borda`) and, on steps with a next button, the button's drawn place
/// (`bg`) and label (`btnText`). Steps 5 and 10 (and Chinchón's 11) have an arrow of their own,
/// named "arrow" + the step number. One next button (`realButton`) serves every frame: the table puts it on
/// `bg`. Texts are written in the base locale; the table translates them.
class CachetaTutorialClips {
  public:
    static constexpr int PORTRAIT_FIRST_FRAME = 19;
    static constexpr int TOTAL_FRAMES = 37;
    /// How many times a table arrow plays through before it stops.
    static constexpr int ARROW_PASSES = 50;

    /// The glow of the three-of-a-kind picture (`cacheta_tutorial_trinca_copas`): a loop of
    /// `TRINCA_FRAMES` frames that stops after `TRINCA_PASSES` passes.
    static constexpr int TRINCA_FRAMES = 50;
    static constexpr int TRINCA_PASSES = 20;
    static pf::MovieClipPtr trincaCopas();

    static void registerAll();
    static pf::MovieClipPtr tutorial();
    /// The bobbing arrow the table lays on its own parts (`TutorialArrow`): its tail at its origin and
    /// its tip `ARROW_REACH` below; turned 180 degrees it points up. It plays through at most
    /// `ARROW_PASSES` times.
    static constexpr double ARROW_REACH = 40;
    static pf::MovieClipPtr arrow();
    /// The discard step's picture (`trash`) shows that card going onto the pile: the one the table marks.
    static void showTrashCard(pf::DisplayObjectContainer& trash, const std::string& code);
};

}  // namespace zt
