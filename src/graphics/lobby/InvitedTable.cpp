#include "graphics/lobby/InvitedTable.h"

#include <cctype>
#include <memory>

#include "graphics/lobby/GameChoiceScreen.h"
#include "graphics/lobby/RoomChoiceScreen.h"
#include "graphics/lobby/RoomScreen.h"
#include "utils/Logger.h"

namespace zt {

namespace {

Logger& invitedLog() {
    return Logger::getLogger("graphics::lobby::InvitedTable");
}

std::string invitedLower(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

RoomChoiceScreen* roomChoiceOnTop(const std::string& game) {
    auto* rooms = dynamic_cast<RoomChoiceScreen*>(Screen::getRoomChoiceScreen());
    return rooms && invitedLower(rooms->gameType) == game ? rooms : nullptr;
}

void chooseOnGameChoice(const std::string& game, const std::function<void(RoomChoiceScreen&)>& then) {
    auto* choice = dynamic_cast<GameChoiceScreen*>(Screen::activeScreen());
    if (!choice) {
        invitedLog().info("No game choice to pick {} on; the invitation ends here", game);
        return;
    }
    choice->selectGame(game);
    // The game's rooms are entered only when the choice put them on top (a sign-in first, or a game
    // that opens its table at once, ends the road).
    if (RoomChoiceScreen* rooms = roomChoiceOnTop(game)) {
        then(*rooms);
        return;
    }
    invitedLog().info("The rooms of {} did not come up; the invitation ends here", game);
}

}  // namespace

void InvitedTable::reachRoomChoice(const std::string& gameType, const std::string& roomType, int table,
                                   std::function<void(RoomChoiceScreen&)> then) {
    const std::string game = invitedLower(gameType);
    if (auto* list = dynamic_cast<RoomScreen*>(Screen::activeScreen())) {
        if (invitedLower(list->getGameType()) == game) {
            // A table list of the invited game enters the table itself, at once.
            if (roomType != "TORNEIO") {
                list->enterTable(table);
                return;
            }
            list->goBack();
        } else {
            list->forceGoBack();
            if (Screen* rooms = Screen::activeScreen(); rooms && rooms->is(ScreenKind::RoomChoice))
                rooms->forceGoBack();
            chooseOnGameChoice(game, then);
            return;
        }
    }
    if (Screen::getRoomChoiceScreen()) {
        if (RoomChoiceScreen* same = roomChoiceOnTop(game)) {
            then(*same);
            return;
        }
        // The screen on top goes back: the room choice itself, or the play-now screen holding one.
        Screen::activeScreen()->goBack();
    }
    chooseOnGameChoice(game, then);
}

void InvitedTable::enterRoomAndTable(RoomChoiceScreen& rooms, const std::string& roomType, int table) {
    // A list this room choice opened before leaves the stack even with other screens over it.
    if (auto before = rooms.openedRoomList.lock(); before && before.get() != Screen::activeScreen())
        if (Screen* holder = before->parentScreen()) holder->removeScreen(before.get());
    rooms.openedRoomList.reset();
    if (auto* open = dynamic_cast<RoomScreen*>(Screen::activeScreen())) {
        open->deInit();
        open->forceGoBack();
    }
    rooms.openRoomScreen(roomType);
    auto* list = dynamic_cast<RoomScreen*>(Screen::activeScreen());
    if (!list) {
        invitedLog().info("No table list of {} to enter table {}", roomType, table);
        return;
    }
    // An invitation without a table only opens the room.
    if (table == -1) return;
    // The list asks the server for its tables first; the table is entered once it stands.
    std::weak_ptr<Screen> weak = list->self();
    list->owner().delayedCall(0.5, [weak, table] {
        if (auto l = std::dynamic_pointer_cast<RoomScreen>(weak.lock())) l->enterTable(table);
    });
}

}  // namespace zt
