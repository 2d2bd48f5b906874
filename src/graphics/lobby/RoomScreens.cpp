// Where the online rooms lead: each room's own screen, made for the room choice.
#include "graphics/lobby/MobileRoomScreen.h"
#include "graphics/lobby/RoomChoiceScreen.h"

namespace zt {

ScreenPtr RoomChoiceScreen::newRoomScreen(const std::string& game, const std::string& room, bool playNow) {
    // The casual, ranked and open rooms list their tables; the stake levels ("RANKEADAPRO", "ABONADOS")
    // are the stake lobby's; the tournament list ("TORNEIO") is the tournaments'.
    if (room == "GALERA" || room == "RANKEADA" || room == "RALE")
        return std::make_shared<MobileRoomScreen>(game, room);
    if ((room == "RANKEADAPRO" || room == "ABONADOS") && stakeRoomScreen)
        return stakeRoomScreen(game, room, playNow);
    if (room == "TORNEIO" && tournamentScreen) return tournamentScreen(game);
    return nullptr;
}

}  // namespace zt
