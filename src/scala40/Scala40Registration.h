#pragma once

#include "game/GameRegistration.h"

namespace zt {

/// Scala 40 in the app's game list: its table, clips, saved-game classes and worker searches.
class Scala40Registration {
  public:
    static GameRegistration make();
};

}  // namespace zt
