#pragma once

#include "game/GameRegistration.h"

namespace zt {

/// Checkers as the app registers it: its game key, its table, its clips, the bot's search on the
/// background worker and the classes of its saved games.
class DamasRegistration {
  public:
    static GameRegistration make();
};

}  // namespace zt
