#pragma once

#include "game/GameRegistration.h"

namespace zt {

/// The bingo hall as the app registers it: the hall screen (server-run, no local engine), its art
/// and the card record.
class BingoRegistration {
  public:
    static GameRegistration make();
};

}  // namespace zt
