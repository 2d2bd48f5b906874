#pragma once

#include "game/GameRegistration.h"

namespace zt {

/// Mau-Mau in the app's list of games: its table, played at the server in every room.
class MauMauRegistration {
  public:
    static GameRegistration make();
};

}  // namespace zt
