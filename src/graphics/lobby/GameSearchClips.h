#pragma once

#include <string>
#include <vector>

#include "platform/display/MovieClip.h"

namespace zt {

/// The find-a-game screen's clips: the screen "GameSearchScreenClip" (frames
/// 1 start page and 2 results in portrait, 3 start page and 4 results in
/// landscape) with its tiles, filter bar and results header, and the result
/// row "ResultInfoGameSearchScreen" (frame 1 in portrait, 3 in landscape).
class GameSearchClips {
  public:
    static void registerAll();
    static pf::MovieClipPtr screen();
    static pf::MovieClipPtr resultRow();
    /// The labels of a tile's `color` clip.
    static const std::vector<std::string>& colourLabels();
    /// The labels of the `icon` clips of the tiles, the header and the top bar.
    static const std::vector<std::string>& iconLabels();
};

}  // namespace zt
