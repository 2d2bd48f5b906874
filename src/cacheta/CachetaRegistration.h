#pragma once

#include "game/GameRegistration.h"

namespace zt {

/// The rummy family as the app registers it: its four game keys, its table, its clips, the classes of
/// its saved matches and its meld scans on the background worker.
class CachetaRegistration {
  public:
    static GameRegistration make();
};

}  // namespace zt
