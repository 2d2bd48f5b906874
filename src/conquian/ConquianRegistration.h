#pragma once

#include "game/GameRegistration.h"

namespace zt {

/// Conquián as the app registers it: its game key, its training table, its clips and the classes of
/// its saved games.
class ConquianRegistration {
  public:
    static GameRegistration make();
};

}  // namespace zt
