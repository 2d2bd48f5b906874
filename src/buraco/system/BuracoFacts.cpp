#include "buraco/system/BuracoFacts.h"

#include <algorithm>

#include "game/AvatarBotChooser.h"
#include "game/DIVUUser.h"
#include "utils/AppShell.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"

namespace zt {

std::string BuracoFacts::env() const {
    const std::string e = environment ? environment() : std::string();
    return e.empty() ? "prod" : e;
}

std::string BuracoFacts::nick(int index) const {
    return botNick ? botNick(index) : "bot-" + std::to_string(index);
}

std::string BuracoFacts::botPicture(int index) const {
    return botAvatar ? botAvatar(index) : "avBot" + std::to_string(index + 3);
}

std::vector<int> BuracoFacts::bots() const {
    std::vector<int> drawn = drawBots ? drawBots() : std::vector<int>{};
    if (drawn.size() < 3) drawn = {0, 1, 2};
    return drawn;
}

bool BuracoFacts::staffMarker(const std::string& word) const {
    if (!staffMarkers) return false;
    const auto markers = staffMarkers();
    return std::find(markers.begin(), markers.end(), word) != markers.end();
}

BuracoFacts BuracoFacts::fromApp() {
    BuracoFacts f;
    f.userAlias = [] {
        auto u = DIVUUser::getInstance();
        return u ? u->alias : std::string();
    };
    f.userAvatar = [] {
        auto u = DIVUUser::getInstance();
        return u ? u->avatar : std::string();
    };
    f.environment = [] { return AppShell::getEnviroment(); };
    f.remoteFlag = [](const std::string& key) { return RemoteConfigFirebase::isConfEnabled(key, false); };
    f.storeMark = [](const std::string& key) { return Register::getInstance().getValue(key).toBoolean(); };
    f.setStoreMark = [](const std::string& key) {
        Register::getInstance().setValue(key, pf::Value(true));
        Register::getInstance().save();
    };
    f.botNick = [](int index) { return AvatarBotChooser::getBotNick(index); };
    f.botAvatar = [](int index) { return AvatarBotChooser::getBotAvatar(index); };
    f.messageText = [](const std::string& key) { return ResourceBundle::get(key); };
    return f;
}

}  // namespace zt
