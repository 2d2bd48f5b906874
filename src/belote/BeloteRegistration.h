#pragma once

#include "game/GameRegistration.h"

namespace zt {

/// Belote as the app registers it: its game key, its table (server tables only) and its clips.
class BeloteRegistration {
  public:
    static GameRegistration make();
};

}  // namespace zt
