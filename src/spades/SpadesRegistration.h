#pragma once

#include "game/GameRegistration.h"

namespace zt {

/// Spades as the app registers it: its game key, its table (server-run, the training room too) and its
/// clips.
class SpadesRegistration {
  public:
    static GameRegistration make();
};

}  // namespace zt
