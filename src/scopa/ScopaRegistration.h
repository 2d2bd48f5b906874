#pragma once

#include "game/GameRegistration.h"

namespace zt {

/// Scopa and Scopone as the app registers them: their game keys, their table, its clips and the
/// classes of their saved matches.
class ScopaRegistration {
  public:
    static GameRegistration make();
};

}  // namespace zt
