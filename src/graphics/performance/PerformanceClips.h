#pragma once

#include "platform/display/MovieClip.h"

namespace zt {

/// The art of the performance screen, registered by symbol name:
/// "DesemprenhoScreen" (frames "search_port", "search_land", "result_port" and
/// "result_land"; `perform` holds `topo` with `title` and `icon`, `back`,
/// `close`, the choice buttons `game`, `type` and `roomFilter` with `ptext`,
/// `roomFilterTitle`, `search`, and on "result_land" the scroll area `sc` and
/// its indicator `scroll`; on "result_port" the result's fields themselves)
/// and the landscape result "desempenhoSC".
class PerformanceClips {
  public:
    static void registerAll();
    static pf::MovieClipPtr screen();
    /// The compact performance: "PerformanceScreenHoriz", frame 1 portrait and 3 landscape, with `sc`
    /// (`userProfile` with `userName` and `avatar`; `stats` with `top`, whose buttons `gameType` and
    /// `rankingType` carry `text`, and the statistics panel `bottom`) and the bar `profile` or `profile2`.
    static pf::MovieClipPtr compactScreen();
    /// The result's fields (names as the screen reads them), w wide.
    static pf::MovieClipPtr result(double w);
    static double resultHeight() { return 720; }
    static constexpr double RING = 180;
};

}  // namespace zt
