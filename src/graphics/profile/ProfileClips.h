#pragma once

#include "platform/display/MovieClip.h"

namespace zt {

/// The clips of the profile data screen, registered by their symbol names:
/// "ProfileDataScreen", whose `profile` holds the title bar `topo`, the
/// buttons `back` and `close` and the form content `sc` with one frame per
/// form and orientation (1 and 2 the data form, 3 and 4 the password form
/// without the current password, 5 and 6 the one with it).
class ProfileClips {
  public:
    static void registerAll();
    static pf::MovieClipPtr profileDataScreen();

    /// A field clip: `ptext` (input), `placeholderText` (takes no taps) and the eye `hidePass`
    /// (frame 5 shows the text, frame 6 masks it), one frame per state label.
    static pf::MovieClipPtr field(const std::string& name, double w, const std::vector<std::string>& states,
                                  bool password = false);
};

}  // namespace zt
