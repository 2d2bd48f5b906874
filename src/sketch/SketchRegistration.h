#pragma once

#include "game/GameRegistration.h"

namespace zt {

/// The drawing game as the app registers it: its table (server-run, no local engine) and its
/// paint-event record.
class SketchRegistration {
  public:
    static GameRegistration make();
};

}  // namespace zt
