#pragma once

#include <functional>

#include "platform/display/DisplayObject.h"

namespace zt {

/// What the side menus open that lives in libraries above them (the player
/// search of the lobby). Set where the app is put together; until then
/// each hook opens nothing.
class MenuSeams {
  public:
    struct Hooks {
        /// A new plain player search, scaled to the design space, not yet on the stage; none when
        /// the app has none.
        std::function<pf::DisplayObjectPtr()> newSearchScreen;
        /// Closes a player search made by newSearchScreen.
        std::function<void(pf::DisplayObject& search)> closeSearchScreen;
        /// Forgets the players online per game that the home screen keeps (the staff menu's restart).
        std::function<void()> forgetOnlineCounts;
    };
    static Hooks& hooks();
    /// Installs the hooks; empty members take their defaults.
    static void set(Hooks hooks);
    static void reset();
};

}  // namespace zt
