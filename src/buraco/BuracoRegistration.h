#pragma once

#include "game/GameRegistration.h"

namespace zt {

/// The Buraco family as the app registers it: its eleven game keys, its table, its clips, the classes of
/// its saved matches and its bot's functions on the background worker.
class BuracoRegistration {
  public:
    static GameRegistration make();
};

}  // namespace zt
