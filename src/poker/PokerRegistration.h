#pragma once

#include "game/GameRegistration.h"

namespace zt {

/// Both poker games as the app registers them: one server-run table (no local engine) for draw poker
/// and Texas hold'em.
class PokerRegistration {
  public:
    static GameRegistration make();
};

}  // namespace zt
