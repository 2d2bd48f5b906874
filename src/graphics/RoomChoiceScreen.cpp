/*
 * Defines the shared room choice, which starts as none.
 */
#include "graphics/RoomChoiceScreen.h"

namespace zt {

std::optional<std::string> RoomChoiceScreen::selectedRoomType;

}  // namespace zt
