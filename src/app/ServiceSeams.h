#pragma once

namespace zt {

/// The platform services' hooks into the rest of the app (ScreenServices and
/// CoreServices), every one whose owner is built: the shell's facts (offline
/// mode, the splash, the first server answer, the orientation requests, the
/// push permission dialog), the sign-in screen's state and opener, the game
/// choice (advertised games, the game order), the current table, the profile
/// photo flow, the coin balance, the web viewer and the banner switch. The
/// hooks of owners not built yet keep their defaults.
class ServiceSeams {
  public:
    static void install();
};

}  // namespace zt
