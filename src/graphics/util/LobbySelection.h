#pragma once

#include <optional>
#include <string>

namespace zt {

/// The lobby's current choices, read by every screen: the game chosen on the
/// home screen (lower case) and the room type chosen on its room menu
/// (upper case; a go-to from the player search keeps the room's shown name, lower-cased). The
/// lobby screens keep them here.
struct LobbySelection {
    static inline std::optional<std::string> selectedGameType{};
    static inline std::optional<std::string> selectedRoomType{};
    /// The room type a room stands for: the casual and ranked rooms by their shown name or their
    /// type in any case (as the player search carries them: "casual", "galera") give their type
    /// ("GALERA", "RANKEADA"); any other room is given back unchanged.
    static std::string roomTypeOf(const std::string& room);
    static void reset() {
        selectedGameType.reset();
        selectedRoomType.reset();
    }
};

}  // namespace zt
