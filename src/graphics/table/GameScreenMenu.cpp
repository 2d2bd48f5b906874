// The table's menu, chat and emoji icons and its in-game side menu.
#include "graphics/table/GameMenuModern.h"
#include "graphics/table/GameScreen.h"

namespace zt {

void GameScreen::drawModernMenu() {}

}  // namespace zt
