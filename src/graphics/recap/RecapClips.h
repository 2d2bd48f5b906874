#pragma once

#include <string>

#include "platform/display/MovieClip.h"

namespace zt {

/// The art of the year recap, registered by symbol name: "YearRecapScreen", one frame per locale
/// ("pt_BR", "en_US", "it_IT", "es_ES", "fr_FR"), each holding the story clip `panel` of ten
/// frames (one a step) with `nick` and `avatar`, `titleBtn`, `share`, `close`, `nickCenter` and
/// `avatarCenter`, the figures' texts, the game frames `game1` to `game3`, the timer bars
/// `progress1` to `progress9` and the full-length bar `bar4`.
class RecapClips {
  public:
    static void registerAll();
    static pf::MovieClipPtr screen();
    /// The story clip in one language of the art (0 Portuguese, 1 English, 2 Italian, 3 Spanish, 4 French).
    static pf::MovieClipPtr panel(int lang);
    static constexpr double W = 640, H = 1137;
};

}  // namespace zt
