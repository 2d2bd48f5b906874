#pragma once

#include <optional>
#include <string>

namespace zt {

/// The lobby's current choices, read by every screen: the game chosen on the
/// home screen (lower case) and the room type chosen on its room menu
/// (upper case). The lobby screens keep them here.
struct LobbySelection {
    static inline std::optional<std::string> selectedGameType{};
    static inline std::optional<std::string> selectedRoomType{};
    static void reset() {
        selectedGameType.reset();
        selectedRoomType.reset();
    }
};

}  // namespace zt
