#pragma once

#include <string>

#include "platform/display/MovieClip.h"

namespace zt {

/// The shell's own clips, registered by their symbol names: the
/// preloader's art "PreloaderMain", the splash "NewSplashScreen", the
/// connection banner "AlertMsg" and the offline status bar "TopBarStatus".
class ShellClips {
  public:
    static void registerAll();

    static pf::MovieClipPtr preloaderArt();
    static pf::MovieClipPtr newSplashScreen();
    static pf::MovieClipPtr alertMsg();
    static pf::MovieClipPtr topBarStatus();
    /// The offline status bar's text sizes, lying and upright: the longest countdown of every
    /// language stands on one line of the bar.
    static constexpr double STATUS_TEXT_SIZE = 19;
    static constexpr double STATUS_TEXT_SIZE_UPRIGHT = 15;

    /// A digit clip: the digit d on frame d + 1, the percent sign on frame 12.
    static pf::MovieClipPtr digit(const std::string& name, double size, uint32_t color);
    /// Frames of the mobile animation and of the splash holder.
    static constexpr int ANIMATION_FRAMES = 36;
    static constexpr int SPLASH_FRAMES = 110;
    static constexpr int IDLE_FROM = 72;
};

}  // namespace zt
