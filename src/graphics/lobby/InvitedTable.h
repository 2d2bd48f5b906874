#pragma once

#include <functional>
#include <string>

namespace zt {

class RoomChoiceScreen;

/// The lobby's part of following an accepted invitation: from whatever lobby
/// screen is on top to the invited game's room choice, and from there into the
/// room and its table.
class InvitedTable {
  public:
    InvitedTable() = delete;

    /// Leaves the screens of another game and runs then with the game's room choice once it is
    /// the screen on top; nothing when no room choice comes. A table list of the invited room on
    /// top takes the table itself instead.
    static void reachRoomChoice(const std::string& gameType, const std::string& roomType, int table,
                                std::function<void(RoomChoiceScreen&)> then);
    /// The room's table list over the room choice, then the invited table.
    static void enterRoomAndTable(RoomChoiceScreen& rooms, const std::string& roomType, int table);
};

}  // namespace zt
