#pragma once

#include <string>

#include "game/DIVUUser.h"
#include "utils/Logger.h"

namespace zt::detail::room {

inline Logger& log() {
    return Logger::getLogger("graphics::RoomScreen");
}

/// The signed-in user's nick, "" when there is no user record.
inline std::string alias() {
    auto u = DIVUUser::getInstance();
    return u ? u->alias : std::string();
}

/// The user holds a pass (no prices, no adverts).
inline bool hasPass() {
    auto u = DIVUUser::getInstance();
    return u && u->passportUser();
}

inline std::string lower(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

inline std::string upper(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

/// The games whose tables come in three sizes (and six to a page).
inline bool isMultiSize(const std::string& game) {
    const std::string g = lower(game);
    return g == "sketch" || g == "maumau" || g == "pokertexas" || g == "poker";
}

}  // namespace zt::detail::room
