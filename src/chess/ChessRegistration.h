#pragma once

#include "game/GameRegistration.h"

namespace zt {

/// Chess as the app registers it: its game key, its table, its clips, the bot's function on the
/// background worker and the classes of its saved games.
class ChessRegistration {
  public:
    static GameRegistration make();
};

}  // namespace zt
