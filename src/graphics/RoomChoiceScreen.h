#pragma once

#include <optional>
#include <string>

namespace zt {

/// The room-type menu of a game. Until the lobby is built, only the room
/// type chosen in it, which the shell, the coins and the resume read.
class RoomChoiceScreen {
  public:
    /// The upper-case room type chosen ("TREINO", "GALERA", ...), or none.
    static std::optional<std::string> selectedRoomType;
    static void setSelectedRoom(std::optional<std::string> roomType) {
        selectedRoomType = std::move(roomType);
    }
};

}  // namespace zt
