// Where the online rooms lead: each room's own screen, made for the room choice.
#include "graphics/lobby/MobileRoomScreen.h"
#include "graphics/lobby/RoomChoiceScreen.h"

namespace zt {

ScreenPtr RoomChoiceScreen::newRoomScreen(const std::string& game, const std::string& room) {
    // The casual, ranked and open rooms list their tables; the stake levels ("RANKEADAPRO", "ABONADOS")
    // and the tournament list ("TORNEIO") are screens of their own, not yet part of the app.
    if (room == "GALERA" || room == "RANKEADA" || room == "RALE")
        return std::make_shared<MobileRoomScreen>(game, room);
    return nullptr;
}

}  // namespace zt
