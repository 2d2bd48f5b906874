#pragma once

#include "game/GameRegistration.h"

namespace zt {

/// Backgammon as the app registers it: its game key, its board table and clips, the classes of its
/// saved matches and the referee's place on the background worker.
class BackgammonRegistration {
  public:
    static GameRegistration make();
};

}  // namespace zt
