#include "graphics/lobby/LobbyTablesSeams.h"

#include "graphics/lobby/MobileRoomScreen.h"
#include "graphics/screen/ScreenHooks.h"

namespace zt {

void LobbyTablesSeams::install() {
    auto h = ScreenHooks::hooks();
    h.callServerReenterTable = [](const std::string& remoteClassName, const std::string& userAlias, int table,
                                  int seat, const std::string& gameSeed, const std::string& playerId) {
        RoomScreen::callServerReenterTable(remoteClassName, userAlias, table, seat, gameSeed, playerId);
    };
    h.openRoomList = [](const std::string& game, const std::string& room) -> bool {
        Screen* a = Screen::activeScreen();
        if (!a || game.empty() || room.empty()) return false;
        a->addScreen(std::make_shared<MobileRoomScreen>(game, room));
        return true;
    };
    ScreenHooks::set(h);
}

}  // namespace zt
