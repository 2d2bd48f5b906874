#pragma once

#include "game/GameRegistration.h"

namespace zt {

/// Rouba-Monte as the app registers it: its game key, its table, its clips and the class of its saved
/// matches.
class RoubamonteRegistration {
  public:
    static GameRegistration make();
};

}  // namespace zt
