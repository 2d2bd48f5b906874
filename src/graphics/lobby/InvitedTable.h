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

    /// Leaves the screens of another game and runs then with the game's room choice on top;
    /// nothing when no room choice comes up. A table list of the invited game on top enters the
    /// table itself (a tournament goes back from it to the rooms).
    static void reachRoomChoice(const std::string& gameType, const std::string& roomType, int table,
                                std::function<void(RoomChoiceScreen&)> then);
    /// Closes a table list on top and opens the room's list anew over the room choice, then enters
    /// the invited table (none for table -1).
    static void enterRoomAndTable(RoomChoiceScreen& rooms, const std::string& roomType, int table);
};

}  // namespace zt
