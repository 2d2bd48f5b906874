/*
 * Gives computer players their nicks and avatar pictures from three fixed lists: ordinary,
 * Conquian and people. An index into a list yields both the nick and the picture, and
 * getBotAvatarURL() goes the other way, rebuilding the nicks until one equals the given text.
 * FORCE_PEOPLE_BOTS moves games with an offline mode over to the people list, but Conquian keeps
 * its own.
 */
#include "game/AvatarBotChooser.h"

#include "game/GameTraits.h"
#include "game/GameType.h"
#include "utils/CoreServices.h"
#include "utils/ResourceBundle.h"

namespace zt {

bool AvatarBotChooser::FORCE_PEOPLE_BOTS = false;

namespace {

bool forcedPeople(bool isConquian) {
    // Depends on the game selected at the moment of the call, so the same index can give another
    // nick after the selection or the flag changes.
    return AvatarBotChooser::FORCE_PEOPLE_BOTS && !isConquian &&
           GameType::hasOffline(CoreServices::selectedGameType());
}

const std::string& at(const std::vector<std::string>& list, int index) {
    // Callers keep within the lists; anything else reads as the first entry.
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)]
                                                                  : list[0];
}

/// A whole number at the start of a field, or 0 (bad input from the server).
int leadingInt(const std::string& s) {
    size_t i = 0;
    bool neg = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) neg = s[i++] == '-';
    long long v = 0;
    // Stopping at nine digits keeps the value below one billion, so the sum of two such fields
    // still fits an int.
    size_t digits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9' && digits < 9) v = v * 10 + (s[i++] - '0'), ++digits;
    return static_cast<int>(neg ? -v : v);
}

}  // namespace

const std::vector<std::string>& AvatarBotChooser::ordinaryBots() {
    // The position in each list decides the picture, so inserting or reordering names gives
    // existing bots other faces.
    static const std::vector<std::string> v = {"clean",     "antennae", "brain", "blocks", "recycle",
                                               "headphone", "toaster",  "b9",    "vacuum"};
    return v;
}

const std::vector<std::string>& AvatarBotChooser::conquianBots() {
    static const std::vector<std::string> v = {"Carmen", "Laura",  "Andrea", "Sofia", "Diego",
                                               "Juan",   "Javier", "Miguel", "Carlos"};
    return v;
}

const std::vector<std::string>& AvatarBotChooser::peopleBots() {
    static const std::vector<std::string> v = {
        "EthanMiller",   "OliviaJones",   "LiamSmith",      "AvaDavis",      "NoahWilson", "EmmaJohnson",
        "LucasTaylor",   "SophiaMoore",   "MasonBrown",     "IsabellaClark", "LoganWhite", "MiaAnderson",
        "JacksonThomas", "OliviaMartin",  "AidenWalker",    "AmeliaWright",  "CalebHill",  "HarperCooper",
        "ElijahBaker",   "GraceYoung",    "BenjaminCarter", "ScarlettEvans", "JamesLee",   "LilyAdams",
        "AlexanderWard", "AbigailStewart"};
    return v;
}

int AvatarBotChooser::offlineBotsLength(const std::string& gameType) {
    // Tests the game type passed in, not the selected one, and leaves out games that bring their
    // own people bots.
    const bool people =
        FORCE_PEOPLE_BOTS && !GameTraits::of(gameType).ownPeopleBots && GameType::hasOffline(gameType);
    return people ? getBotsPeopleLength() : static_cast<int>(ordinaryBots().size());
}

std::string AvatarBotChooser::getBotNick(int index, bool isConquian, bool usePeopleBots) {
    if (forcedPeople(isConquian)) usePeopleBots = true;
    // Conquian is tested first, so it wins even when people bots are asked for.
    if (isConquian) return "conquian_bot-" + at(conquianBots(), index);
    if (usePeopleBots) return "people_bot-" + at(peopleBots(), index);
    // Ordinary nicks use the resource text, so they match in getBotAvatarURL() only while the same
    // texts are loaded.
    return "bot-" + ResourceBundle::get(at(ordinaryBots(), index));
}

int AvatarBotChooser::getBotsLength(bool isConquian, bool usePeopleBots) {
    if (isConquian) return static_cast<int>(conquianBots().size());
    if (usePeopleBots || forcedPeople(isConquian)) return getBotsPeopleLength();
    return static_cast<int>(ordinaryBots().size());
}

std::string AvatarBotChooser::getBotAvatar(int index, bool isConquian, bool usePeopleBots) {
    if (forcedPeople(isConquian)) usePeopleBots = true;
    std::string stem = isConquian ? "Conquian-avBot" : usePeopleBots ? "People-avBot" : "avBot";
    // Picture numbers start at 3: index 0 is avBot3, and the last ordinary bot, index 8, is
    // avBot11.
    return stem + std::to_string(index + 3);
}

std::string AvatarBotChooser::getBotAvatarURL(const std::string& botNick) {
    if (botNick.find("bot_") != std::string::npos) {
        std::vector<std::string> fields;
        size_t start = 0;
        for (;;) {
            size_t p = botNick.find('_', start);
            fields.push_back(botNick.substr(start, p == std::string::npos ? std::string::npos : p - start));
            if (p == std::string::npos) break;
            start = p + 1;
        }
        int table = fields.size() > 1 ? leadingInt(fields[1]) : 0;
        int seat = fields.size() > 2 ? leadingInt(fields[2]) : 0;
        // Adding 9 before the second remainder keeps negative sums in 0 to 8. "bot_12_3" gives 15,
        // then 6, so avBot9; a sum of -5 gives 4, so avBot7.
        int n = ((table + seat) % 9 + 9) % 9;
        return "res/avBot" + std::to_string(n + 3) + ".png";
    }
    const bool people = botNick.find("people_bot-") != std::string::npos;
    const bool conquian = !people && botNick.find("conquian_bot-") != std::string::npos;
    // A nick that matches nothing keeps index 0 and gets the first picture of its kind.
    int index = 0;
    if (people) {
        // The literal 26 is the size of peopleBots() and the 9 below that of the other two lists;
        // a name added without raising them is never found. "people_bot-LiamSmith" matches at 2
        // and gives res/People-avBot5.png.
        for (int i = 0; i < 26; ++i)
            if (getBotNick(i, false, true) == botNick) index = i;
    } else {
        for (int i = 0; i < 9; ++i)
            if ((conquian ? getBotNick(i, true) : getBotNick(i)) == botNick) index = i;
    }
    return "res/" + getBotAvatar(index, conquian, people) + ".png";
}

}  // namespace zt
