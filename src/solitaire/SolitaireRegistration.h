#pragma once

#include "game/GameRegistration.h"

namespace zt {

/// Solitaire as the app registers it: its game key, its table, its clips, the classes of its saved
/// deals and the lock check on the background worker.
class SolitaireRegistration {
  public:
    static GameRegistration make();
};

}  // namespace zt
