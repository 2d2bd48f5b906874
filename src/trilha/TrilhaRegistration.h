#pragma once

#include "game/GameRegistration.h"

namespace zt {

/// Trilha as the app registers it: its game key, its table, its clips, the bot's search on the
/// background worker and the class of its saved games.
class TrilhaRegistration {
  public:
    static GameRegistration make();
};

}  // namespace zt
