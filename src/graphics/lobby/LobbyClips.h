#pragma once

#include <cstdint>
#include <string>

#include "platform/display/MovieClip.h"

namespace zt {

/// The lobby's clips, registered by their symbol names: the game choice's
/// frame "GameChoiceScreenHoriz" and the tiles of its games.
class LobbyClips {
  public:
    static void registerAll();

    static pf::MovieClipPtr gameChoiceScreenHoriz();
    /// A game's tile of the lobby: `bg` in the game's colour, `title`, and `offline` (a mark).
    static pf::MovieClipPtr gameTile(const std::string& title, uint32_t color, double w, double h);
};

}  // namespace zt
