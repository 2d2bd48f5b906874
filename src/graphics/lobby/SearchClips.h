#pragma once

#include "platform/display/MovieClip.h"

namespace zt {

/// The player search's clips: the panel "SearchScreen" (frames 1 form and 2
/// results in portrait, 3 form and 4 results in landscape) and its result
/// row "ScreenSearchUserFound" (frame 2 in landscape).
class SearchClips {
  public:
    static void registerAll();
    static pf::MovieClipPtr searchScreen();
    static pf::MovieClipPtr userFound();
};

}  // namespace zt
