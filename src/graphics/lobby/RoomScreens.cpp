// Where the online rooms lead: each room's own screen, made for the room choice.
#include "graphics/lobby/RoomChoiceScreen.h"

namespace zt {

ScreenPtr RoomChoiceScreen::newRoomScreen(const std::string& game, const std::string& room) {
    // The table lists ("GALERA", "RANKEADA", "RALE"), the stake levels ("RANKEADAPRO", "ABONADOS") and
    // the tournament list ("TORNEIO") are screens of their own; none of them is part of the app yet.
    (void)game;
    (void)room;
    return nullptr;
}

}  // namespace zt
