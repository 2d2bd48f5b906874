#pragma once

#include "game/GameRegistration.h"

namespace zt {

/// The three domino variants as the app registers them: their keys, their table, its clips and the
/// classes of their saved games.
class DominoRegistration {
  public:
    static GameRegistration make();
};

}  // namespace zt
