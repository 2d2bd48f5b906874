#pragma once

#include <string>

#include "game/DIVUUser.h"
#include "game/GameTraits.h"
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

/// Lower case, the accented Latin letters of the six languages included (UTF-8).
inline std::string lower(std::string s) {
    for (size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c == 0xC3 && i + 1 < s.size()) {
            const auto d = static_cast<unsigned char>(s[i + 1]);
            if (d >= 0x80 && d <= 0x9E && d != 0x97) s[i + 1] = static_cast<char>(d + 0x20);
            ++i;
        } else if (c < 0x80) {
            s[i] = static_cast<char>(std::tolower(c));
        }
    }
    return s;
}

/// Upper case, the accented Latin letters of the six languages included (UTF-8).
inline std::string upper(std::string s) {
    for (size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c == 0xC3 && i + 1 < s.size()) {
            const auto d = static_cast<unsigned char>(s[i + 1]);
            if (d >= 0xA0 && d <= 0xBE && d != 0xB7) s[i + 1] = static_cast<char>(d - 0x20);
            ++i;
        } else if (c < 0x80) {
            s[i] = static_cast<char>(std::toupper(c));
        }
    }
    return s;
}

/// The games whose tables come in three sizes (and six to a page).
inline bool isMultiSize(const std::string& game) {
    return GameTraits::of(game).roomTable != GameTraits::RoomTable::Chairs;
}

}  // namespace zt::detail::room
