/*
 * Tells whether a table plays a game key, by exact, case-sensitive comparison.
 */
#include "game/GameRegistration.h"

#include <algorithm>

namespace zt {

bool GameRegistration::plays(const std::string& gameType) const {
    return std::find(keys.begin(), keys.end(), gameType) != keys.end();
}

}  // namespace zt
