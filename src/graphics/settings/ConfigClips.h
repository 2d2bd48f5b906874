#pragma once

#include <string>
#include <vector>

#include "platform/display/MovieClip.h"

namespace zt {

/// The art of the settings list, registered by symbol name: the screen
/// "ConfigScreen" (frames "configLand", "configIngameLand", "configIngamePort";
/// `configScreen` holds `closeConfig`, `back`, `overlay`, the bar `topo` with
/// `icon` and `title`, and the row area `sc`), the rows "configItemLand",
/// "configItemIngameLand" and "configItemIngamePort" (`icon`, `itemText`,
/// `itemSwitch`, `orientation`, `flag`), and "VibrationIcon" (`vib`, `hitbox`, `vibTxt`).
class ConfigClips {
  public:
    static void registerAll();
    static pf::MovieClipPtr screen();
    static pf::MovieClipPtr row(const std::string& symbol);
    static pf::MovieClipPtr vibrationIcon();

    /// The icon frames of the rows, in frame order.
    static const std::vector<std::string>& iconFrames();
    static double rowHeight(const std::string& symbol);
    static double rowWidth(const std::string& symbol);
};

}  // namespace zt
