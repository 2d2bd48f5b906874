#pragma once

#include "platform/display/MovieClip.h"

namespace zt {

/// The art of the rules views, registered by symbol name: "GameRulesScreen"
/// (frames "rulesIngameLand" and "rulesIngamePort"; `configScreen` holds the
/// bar `topo` with `icon` and `title`, `closeConfig`, `back`, `overlay` and
/// the panel `sc`; the screen lays the rule clips "regra0"… out itself).
class RulesClips {
  public:
    static void registerAll();
    static pf::MovieClipPtr gameRulesScreen();
    /// The panel's place and the first item's gap below the bar, per orientation (design units).
    static double panelWidth(bool landscape) { return landscape ? 820 : 600; }
    static double barHeight(bool landscape) { return landscape ? 84 : 100; }
};

}  // namespace zt
