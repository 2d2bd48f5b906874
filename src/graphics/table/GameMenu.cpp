#include "graphics/table/GameMenu.h"

#include "platform/display/DisplayObjectContainer.h"

namespace zt {

void GameMenu::closeAnulScreen() {
    if (anulScreen && anulScreen->parent()) anulScreen->parent()->removeChild(anulScreen.get());
    anulScreen.reset();
}

}  // namespace zt
