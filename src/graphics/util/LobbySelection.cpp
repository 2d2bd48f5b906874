/*
 * Maps a room's type or translated name to its fixed type, ignoring case.
 */
#include "graphics/util/LobbySelection.h"

#include "utils/ResourceBundle.h"
#include "utils/ZTStringUtils.h"

namespace zt {

std::string LobbySelection::roomTypeOf(const std::string& room) {
    // Returned before any lookup, so an empty room cannot match an empty translation.
    if (room.empty()) return room;
    const std::string lower = ZTStringUtils::toLowerCase(room);
    auto named = [&lower](const char* type, const char* nameKey) {
        return lower == ZTStringUtils::toLowerCase(type) ||
               lower == ZTStringUtils::toLowerCase(ResourceBundle::get(nameKey));
    };
    // The type is tested along with the translation, so it matches in any language.
    if (named("GALERA", "galera")) return "GALERA";
    if (named("RANKEADA", "ranked")) return "RANKEADA";
    return room;
}

}  // namespace zt
