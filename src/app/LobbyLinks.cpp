/*
 * Fills the hooks through which the lobby, the stake lobby, the entry-fee dialog and the messaging
 * service open each other. Installing only stores functions; the screens are made when a hook is
 * called. Most hooks look up the active screen at that moment and do nothing, or return null, when
 * there is none that fits. The stake-room hook set first is used again by the invitation road at
 * the end.
 */
#include "app/LobbyLinks.h"

#include <memory>
#include <string>

#include "graphics/chat/messaging/Falatrix.h"
#include "graphics/lobby/GameChoiceScreen.h"
#include "graphics/lobby/InvitedTable.h"
#include "graphics/lobby/LobbyTablesHooks.h"
#include "graphics/lobby/MobileRoomScreen.h"
#include "graphics/lobby/RoomChoiceScreen.h"
#include "graphics/lobby/RoomScreen.h"
#include "graphics/matchend/PayGameDialog.h"
#include "graphics/matchend/RankeadaProScreen.h"
#include "graphics/menu/BottomBar.h"
#include "graphics/rules/RulesOverlay.h"
#include "graphics/util/LobbySelection.h"
#include "platform/loop/EventLoop.h"
#include "utils/Logger.h"
#include "utils/WireNumber.h"

namespace zt {

namespace {

Logger& lobbyLinksLog() {
    return Logger::getLogger("graphics::LobbyLinks");
}

// Returns the dialog already placed on the active screen, or null when it is not shown: either it
// closed itself during its set-up or there is no screen to hold it. With null the accept function
// does not run from here, so a caller must not take null for consent.
std::shared_ptr<PayGameDialog> showFee(int cost, const std::string& game, std::function<void()> accept) {
    auto dialog = std::make_shared<PayGameDialog>();
    // The fee is unsigned, so a negative cost is cut to 0 first; cast directly, -5 would become
    // 4294967291 with a 32-bit unsigned.
    dialog->cost = cost > 0 ? static_cast<unsigned>(cost) : 0;
    dialog->init(game);
    dialog->setCallBack(std::move(accept));
    // No balance known yet: the dialog has closed itself and is not shown.
    if (dialog->closed) return nullptr;
    Screen* host = Screen::activeScreen();
    if (!host) {
        lobbyLinksLog().warn("No screen to show the entry fee on");
        return nullptr;
    }
    host->addChild(dialog);
    Screen::scaleObj(dialog);
    return dialog;
}

}  // namespace

void LobbyLinks::install() {
    RoomChoiceScreen::stakeRoomScreen = [](const std::string&, const std::string&,
                                           bool playNow) -> ScreenPtr {
        // The stake lobby reads the room chosen on the room choice.
        auto lobby = std::make_shared<RankeadaProScreen>();
        // Set before the screen is handed back, so the flag is already there when the caller puts
        // the screen on view.
        lobby->playClicked = playNow;
        return lobby;
    };
    // An empty level means play now; any other text is the level to enter. A screen that is not
    // the stake lobby is left alone.
    RoomChoiceScreen::stakeRoomPlay = [](Screen& lobby, const std::string& level) {
        auto* stakes = dynamic_cast<RankeadaProScreen*>(&lobby);
        if (!stakes) return;
        if (level.empty())
            stakes->playNow();
        else
            stakes->enterRoom(level);
    };
    RankeadaProScreen::openTableList = [](Screen& lobby, const std::string& roomType, int page,
                                          bool freeChair) {
        // Pages count from 1: page 3 is passed on as 3, while 0 or -1 becomes 1. With no game
        // selected the game type is the empty string.
        auto list = std::make_shared<MobileRoomScreen>(LobbySelection::selectedGameType.value_or(""),
                                                       roomType, false, 9, page > 0 ? page : 1);
        lobby.addScreen(list);
        if (freeChair) {
            // The delayed call holds the list weakly, so a player who leaves before it fires does
            // not keep the screen alive. The lock then yields null, the cast of null is null too,
            // and no chair is sought.
            std::weak_ptr<Screen> weak = list;
            list->owner().delayedCall(0.4, [weak] {
                if (auto l = std::dynamic_pointer_cast<RoomScreen>(weak.lock())) l->onEnterFreeChair();
            });
        }
    };

    // The stake lobby re-enters an interrupted game through the table list's own check and request.
    RankeadaProScreen::reenterTable = [](const std::string& remoteClassName) {
        RoomScreen::reenterTable(remoteClassName);
    };

    LobbyTablesHooks::Hooks tables;
    tables.tableColorOfPage = [](int page) { return RankeadaProScreen::getTableColor(page); };
    tables.openPayGameDialog = [](int cost, const std::string& game,
                                  std::function<void()> accept) -> pf::DisplayObjectPtr {
        return showFee(cost, game, std::move(accept));
    };
    tables.onlineCount = [](const std::string& game) {
        // The map can be missing, for instance after the menus' forgetOnlineCounts hook has reset
        // it; the count is then 0.
        const auto& map = GameChoiceScreen::onlineMap;
        return map ? WireNumber::count(map->get(game), "the users online of " + game) : 0;
    };
    tables.newRulesOverlay = []() -> pf::DisplayObjectPtr {
        return std::make_shared<RulesOverlay>(Screen::activeScreen());
    };
    LobbyTablesHooks::set(std::move(tables));

    // Starts from a copy of the road in use and changes four members, so that what others have set
    // on it is kept when it is put back. An empty Road here would wipe those members.
    Falatrix::Road road = Falatrix::road();
    road.enterRoomAndTable = [](const std::string& game, const std::string& room, int table) {
        // Room and table are captured by value, so the step stays valid if the room choice is
        // reached only later. The room is selected before its table is entered.
        InvitedTable::reachRoomChoice(game, room, table, [room, table](RoomChoiceScreen& rooms) {
            RoomChoiceScreen::setSelectedRoom(room);
            InvitedTable::enterRoomAndTable(rooms, room, table);
        });
    };
    // An invitation to a stake room ends on the stake levels of its game, over that game's rooms.
    road.enterStakeLevel = [](const std::string& game, const std::string& room) {
        BottomBar::gotoMainMenu();
        if (Screen* active = Screen::activeScreen()) active->goBackToScreen(ScreenKind::RankeadaPro);
        // Asked again because going back can change which screen is active; the pointer from the
        // line above may no longer be the right one.
        Screen* active = Screen::activeScreen();
        if (!active) return;
        auto rooms = GameChoiceScreen::createRoomChoiceOrPlayNow(game);
        if (!rooms) return;
        // The rooms go on first and the stake lobby on top of them, so leaving the stake levels
        // leads back to the rooms of the same game.
        active->addScreen(rooms);
        // The hook gets false for play now, so the player lands on the levels and is not sent
        // straight into a game. Without a hook a plain stake lobby serves instead, and if the hook
        // returns null the player stays on the rooms.
        ScreenPtr stakes = RoomChoiceScreen::stakeRoomScreen
                               ? RoomChoiceScreen::stakeRoomScreen(game, room, false)
                               : std::make_shared<RankeadaProScreen>();
        if (stakes) rooms->addScreen(stakes);
    };
    road.openOtherGamesStore = [](const std::string& game) { RoomChoiceScreen::openOtherGamesStore(game); };
    road.lastSelectedTableNumber = []() -> std::optional<int> {
        // Only a number above 0 counts as a table: 12 gives 12, while 0 gives no value at all.
        if (RoomScreen::lastSelectedTableNumber > 0)
            return static_cast<int>(RoomScreen::lastSelectedTableNumber);
        return std::nullopt;
    };
    Falatrix::setRoad(std::move(road));
}

}  // namespace zt
