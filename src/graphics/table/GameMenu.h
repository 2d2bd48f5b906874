#pragma once

#include <memory>

#include "platform/display/DisplayObject.h"

namespace zt {

/// Class-level state and operations of the table menus, never made: the
/// vote screen, the profile-photo flow and the current table clip's scale.
class GameMenu {
  public:
    GameMenu() = delete;

    /// The open vote screen, or none.
    static inline pf::DisplayObjectPtr anulScreen{};
    static inline bool votationRunning = false;
    /// The current table clip's scale; 1 when no table is open.
    static inline double scaleX = 1;
    static inline double scaleY = 1;

    /// Closes the vote screen when it is open and forgets it.
    static void closeAnulScreen();
};

}  // namespace zt
