#include "graphics/table/GameMenuModern.h"

#include "graphics/table/GameScreen.h"

namespace zt {

GameMenuModern::GameMenuModern(GameScreen& table) : table_(table) {
    setName("menuModern");
}

void GameMenuModern::openOrCloseMenu() {
    open_ = !open_;
}

}  // namespace zt
