#pragma once

#include <string>
#include <vector>

namespace zt {

/// The last three game types played, newest first, for the continue-playing card.
class LastGamesPlayedManager {
  public:
    static constexpr const char* STORE_KEY = "LastPlayedGames";
    static void registerLastGamesPlayed(const std::string& gameType);
    static std::vector<std::string> getLastGamesPlayed();
};

}  // namespace zt
