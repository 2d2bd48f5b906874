#pragma once

#include <string>

#include "graphics/lobby/RoomChatSlot.h"
#include "graphics/screen/Screen.h"

namespace zt {

/// What the tournament room's screens (waiting room, round, final standings) share of their looks.
class TournamentLook {
  public:
    /// Replaces the screen's background by a new clip of the symbol at the frame; none (with a log line)
    /// when the library lacks it.
    static pf::MovieClipPtr replaceBackground(Screen& screen, const std::string& symbol, int frame);
    /// The header's game logo over its anchor (which hides), its backdrop in the game's colour unless the
    /// tournament has a special look, and its trophy.
    static void dressHeader(const pf::MovieClipPtr& header, double logoHeight, bool tinted);
    /// Lays the room chat on the screen's look; its messages go out through the screen's endpoint
    /// under the screen's remote class.
    static void placeChat(Screen& screen, RoomChatSlot& chat);
};

}  // namespace zt
