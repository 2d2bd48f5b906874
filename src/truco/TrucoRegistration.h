#pragma once

#include "game/GameRegistration.h"

namespace zt {

/// The Truco family as the app registers it: its five game keys, its table, its clips and the classes
/// of its saved matches.
class TrucoRegistration {
  public:
    static GameRegistration make();
};

}  // namespace zt
