/*
 * Keeps the recent game types as one comma-separated text in the Register. Registering a game
 * rewrites the text with that game first, and reading splits it again.
 */
#include "graphics/util/LastGamesPlayedManager.h"

#include <algorithm>

#include "utils/Register.h"

namespace zt {

namespace {
// Empty parts are kept: an empty text gives one empty entry, not an empty list.
std::vector<std::string> split(const std::string& s) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t c = s.find(',', start);
        out.push_back(s.substr(start, c == std::string::npos ? std::string::npos : c - start));
        if (c == std::string::npos) break;
        start = c + 1;
    }
    return out;
}
}  // namespace

void LastGamesPlayedManager::registerLastGamesPlayed(const std::string& gameType) {
    auto& reg = Register::getInstance();
    pf::Value stored = reg.getValue(STORE_KEY);
    std::string value = gameType;
    if (!stored.isNullish()) {
        auto games = split(stored.toText());
        auto it = std::find(games.begin(), games.end(), gameType);
        // Removing the old entry first avoids a duplicate. With "b,a,c" stored, registering a
        // gives "a,b,c"; registering d instead gives "d,b,a".
        if (it != games.end()) games.erase(it);
        for (size_t i = 0; i < games.size() && i < 2; ++i) value += "," + games[i];
    }
    reg.setValue(STORE_KEY, value);
    reg.save();
}

std::vector<std::string> LastGamesPlayedManager::getLastGamesPlayed() {
    pf::Value stored = Register::getInstance().getValue(STORE_KEY);
    if (stored.isNullish()) return {};
    return split(stored.toText());
}

}  // namespace zt
