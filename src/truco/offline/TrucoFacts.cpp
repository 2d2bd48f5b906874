#include "truco/offline/TrucoFacts.h"

#include <algorithm>
#include <cctype>

#include "game/AvatarBotChooser.h"
#include "game/DIVUUser.h"
#include "game/GameType.h"
#include "utils/AppShell.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"

namespace zt {

std::string TrucoFacts::env() const {
    const std::string e = environment ? environment() : std::string();
    return e.empty() ? "prod" : e;
}

std::string TrucoFacts::currentGameType() const {
    std::string t = gameType ? gameType() : std::string();
    std::transform(t.begin(), t.end(), t.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return t;
}

std::string TrucoFacts::nick(int index) const {
    return botNick ? botNick(index) : "bot-" + std::to_string(index);
}

std::string TrucoFacts::botPicture(int index) const {
    return botAvatar ? botAvatar(index) : "avBot" + std::to_string(index + 3);
}

TrucoFacts TrucoFacts::fromApp() {
    TrucoFacts f;
    f.userAlias = [] {
        auto u = DIVUUser::getInstance();
        return u ? u->alias : std::string();
    };
    f.userAvatar = [] {
        auto u = DIVUUser::getInstance();
        return u ? u->avatar : std::string();
    };
    f.userPassport = [] {
        auto u = DIVUUser::getInstance();
        return u && u->passportUser();
    };
    f.environment = [] { return AppShell::getEnviroment(); };
    f.remoteFlag = [](const std::string& key) { return RemoteConfigFirebase::isConfEnabled(key, false); };
    f.storeMark = [](const std::string& key) { return Register::getInstance().getValue(key).toBoolean(); };
    f.setStoreMark = [](const std::string& key) {
        Register::getInstance().setValue(key, pf::Value(true));
        Register::getInstance().save();
    };
    f.gameType = [] { return GameType::getCurrentGame().value_or(std::string()); };
    f.botNick = [](int index) { return AvatarBotChooser::getBotNick(index); };
    f.botAvatar = [](int index) { return AvatarBotChooser::getBotAvatar(index); };
    return f;
}

}  // namespace zt
