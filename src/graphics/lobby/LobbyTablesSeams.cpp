/*
 * Plugs the lobby's room, search and waiting screens into the hook sets of the screen framework
 * and the tables, which then reach them through plain callbacks. Both sets are read, changed in a
 * few members and written back, so members set earlier by other owners stay.
 */
#include "graphics/lobby/LobbyTablesSeams.h"

#include "graphics/lobby/MatchmakingScreen.h"
#include "graphics/lobby/MobileRoomScreen.h"
#include "graphics/lobby/SearchScreen.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/table/TablePanels.h"

namespace zt {

void LobbyTablesSeams::install() {
    // A copy: the changes take effect only with the set call below.
    auto h = ScreenHooks::hooks();
    h.callServerReenterTable = [](const std::string& remoteClassName, const std::string& userAlias, int table,
                                  int seat, const std::string& gameSeed, const std::string& playerId) {
        RoomScreen::callServerReenterTable(remoteClassName, userAlias, table, seat, gameSeed, playerId);
    };
    h.openRoomList = [](Screen* over, const std::string& game, const std::string& room) -> bool {
        // Without a given screen the active one receives the list; false tells the caller that
        // nothing was opened.
        Screen* a = over ? over : Screen::activeScreen();
        if (!a || game.empty() || room.empty()) return false;
        a->addScreen(std::make_shared<MobileRoomScreen>(game, room));
        return true;
    };
    h.enterRoomTable = [](const std::string& game, const std::string& room, int table) {
        Screen* a = Screen::activeScreen();
        if (!a || game.empty()) return;
        auto rooms = std::make_shared<MobileRoomScreen>(game, room);
        // The list joins the screen tree before it is asked to enter the table.
        a->addScreen(rooms);
        rooms->enterTable(table, -1);
    };
    ScreenHooks::set(h);

    auto panels = TablePanels::hooks();
    panels.playerSearch = [](GameScreen&, bool invite, const std::string& seat,
                             const std::string& link) -> pf::DisplayObjectPtr {
        // Empty strings become nullopt, so the search screen can tell "not given" from a value.
        auto panel = std::make_shared<SearchScreen>(invite, seat.empty() ? std::nullopt : std::optional(seat),
                                                    link.empty() ? std::nullopt : std::optional(link));
        panel->scale();
        return panel;
    };
    panels.rememberFacebookId = [](const std::string& nick, const std::string& fbId) {
        // The map is created by the first id recorded.
        if (!RoomScreen::facebookUsersMap) RoomScreen::facebookUsersMap = pf::Map::make();
        RoomScreen::facebookUsersMap->put(nick, pf::Value(fbId));
    };
    panels.newMatchmakingScreen = [](GameScreen& table) -> pf::DisplayObjectPtr {
        return std::make_shared<MatchmakingScreen>(table);
    };
    TablePanels::set(panels);
}

}  // namespace zt
