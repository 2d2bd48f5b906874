#pragma once

#include <string>
#include <vector>

namespace zt {

/// Registers the library clips of the screen framework under their symbol
/// names: the shared dialog, the spinner, the input and report dialogs, the
/// combo box parts, the game loading banner's artwork, the game logos, the
/// button with a fitted label and the shared buttons, tick boxes and badges.
class ScreenClips {
  public:
    static void registerAll();
    /// Registers once per run.
    static void ensureRegistered();
    /// The symbols registered here.
    static const std::vector<std::string>& symbols();
};

}  // namespace zt
