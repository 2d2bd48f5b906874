#pragma once

#include <string>
#include <vector>

namespace zt {

/// Nicks and avatar pictures of the built-in bots, and the picture of any bot nick.
class AvatarBotChooser {
  public:
    static bool FORCE_PEOPLE_BOTS;

    static const std::vector<std::string>& ordinaryBots();
    static const std::vector<std::string>& conquianBots();
    static const std::vector<std::string>& peopleBots();

    static std::string getBotNick(int index, bool isConquian = false, bool usePeopleBots = false);
    static std::string getBotAvatar(int index, bool isConquian = false, bool usePeopleBots = false);
    static std::string getBotAvatarURL(const std::string& botNick);
    static int getBotsPeopleLength() { return 26; }
    /// How many bots `getBotNick` names for these arguments: 26 person-like ones when they are asked
    /// for or forced, else 9.
    static int getBotsLength(bool isConquian = false, bool usePeopleBots = false);
    /// How many bots an offline table of the game draws its bots from: the people where bots are
    /// shown as people (for a game with offline play and no people of its own), else the robots.
    static int offlineBotsLength(const std::string& gameType);
};

}  // namespace zt
