#pragma once

#include "game/GameRegistration.h"

namespace zt {

/// Parchís and Ludo as the app registers them: their game keys, the board table and its clips, and
/// the record of their saved matches.
class ParchisRegistration {
  public:
    static GameRegistration make();
};

}  // namespace zt
