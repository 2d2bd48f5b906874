#pragma once

#include <vector>

#include "game/GameRegistration.h"

namespace zt {

/// The games of the app: one registration a game, in the order the app registers them.
class AppGames {
  public:
    static std::vector<GameRegistration> all();
};

}  // namespace zt
