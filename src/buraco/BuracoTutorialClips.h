#pragma once

#include "platform/display/MovieClip.h"

namespace zt {

/// The clips of the Buraco family table's tutorial and meld touch boxes:
/// `TutorialBuracoFamily` (24 steps drawn for each of five screen layouts),
/// `TutorialArrow` (a bobbing pointer whose tip is its origin) and
/// `MeldEventBox` (an invisible box whose `hitbox` is its touch area).
class BuracoTutorialClips {
  public:
    static constexpr int STEPS = 24;
    static constexpr int LAYOUTS = 5;
    /// Registers the three symbols (idempotent).
    static void registerAll();
    static pf::MovieClipPtr tutorial();
    static pf::MovieClipPtr arrow(const std::string& name = "arrow");
    static pf::MovieClipPtr meldEventBox(double w = 100, double h = 140);
};

}  // namespace zt
