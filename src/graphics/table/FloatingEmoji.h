#pragma once

#include <string>

#include "platform/display/DisplayObjectContainer.h"

namespace zt {

class GameScreen;

/// One emoji that floats up from a player's avatar and fades out after
/// 1.5 s; tables and the match-end screen throw them.
class FloatingEmoji {
  public:
    FloatingEmoji() = delete;

    /// Nothing shows while the emoji movie is not loaded. With a table, a
    /// north avatar's emoji stands on the table itself (above the
    /// scoreboard) at the scale of the avatar's parent; any other goes
    /// beside the avatar. Without a table it goes into the container.
    static void show(const std::string& code, const pf::DisplayObjectPtr& avatar,
                     pf::DisplayObjectContainer& container, bool anchorCentered = true,
                     GameScreen* table = nullptr);
};

}  // namespace zt
