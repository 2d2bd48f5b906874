#pragma once

#include <string>
#include <vector>

#include "platform/display/MovieClip.h"

namespace zt {

/// The bottom bar's clip "BottomBarMc": frame 1 the portrait layout, frame 2 the landscape one; on each
/// the background `bg` and the shortcut buttons, each an icon over its label (`chat` is the app's
/// ChatIcon); and the grey strip laid under a lifted bar.
class BottomBarClips {
  public:
    static constexpr const char* SYMBOL = "BottomBarMc";
    static constexpr double BAR_H = 84;
    static void registerAll();
    /// The buttons' names, in the order they stand.
    static const std::vector<std::string>& buttonNames();
    static pf::MovieClipPtr bar();
    /// Spreads the visible buttons of the frame shown evenly about the bar's middle.
    static void layOut(pf::MovieClip& bar, bool landscape);
    /// A grey strip of the size (its height may be 0).
    static pf::DisplayObjectPtr grayLine(double width, double height);
    static double width(bool landscape) { return landscape ? 1137 : 640; }
    static double slotWidth(bool landscape) { return landscape ? 120 : 70; }
};

}  // namespace zt
