/*
 * Defines the static coin counter, which starts at 0 with each run.
 */
#include "graphics/shell/GameFinalScreen.h"

namespace zt {

int GameFinalScreen::offlineCoinsToGet = 0;

}  // namespace zt
