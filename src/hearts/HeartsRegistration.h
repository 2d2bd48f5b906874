#pragma once

#include "game/GameRegistration.h"

namespace zt {

/// Hearts as the app registers it: its game key, its table (server-run, the training room too) and its
/// clips.
class HeartsRegistration {
  public:
    static GameRegistration make();
};

}  // namespace zt
