#pragma once

#include "game/GameRegistration.h"

namespace zt {

/// Sueca as the app registers it: its game key, its table, its clips and the classes of its saved
/// matches.
class SuecaRegistration {
  public:
    static GameRegistration make();
};

}  // namespace zt
