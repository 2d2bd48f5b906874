/*
 * Supplies the environment, bot nick and bot picture an offline game asks for, taking each from
 * its hook or from a fixed fallback. readFromApp fills the hooks with lambdas that query the app
 * on each call, so a user or setting that changes later is seen without filling them again.
 */
#include "game/OfflineGameFacts.h"

#include "game/AvatarBotChooser.h"
#include "game/DIVUUser.h"
#include "platform/loop/EventLoop.h"
#include "utils/AppShell.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"

namespace zt {

std::string OfflineGameFacts::env() const {
    const std::string e = environment ? environment() : std::string();
    return e.empty() ? "prod" : e;
}

std::string OfflineGameFacts::nick(int index) const {
    return botNick ? botNick(index) : "bot-" + std::to_string(index);
}

std::string OfflineGameFacts::botPicture(int index) const {
    // The fallback numbering starts at 3: index 0 gives "avBot3" and index 2 gives "avBot5".
    return botAvatar ? botAvatar(index) : "avBot" + std::to_string(index + 3);
}

// Leaves chooseBotLevel and trainingLevel as they are.
void OfflineGameFacts::readFromApp() {
    userAlias = [] {
        auto u = DIVUUser::getInstance();
        return u ? u->alias : std::string();
    };
    userAvatar = [] {
        auto u = DIVUUser::getInstance();
        return u ? u->avatar : std::string();
    };
    environment = [] { return AppShell::getEnviroment(); };
    remoteFlag = [](const std::string& key) { return RemoteConfigFirebase::isConfEnabled(key, false); };
    storeMark = [](const std::string& key) { return Register::getInstance().getValue(key).toBoolean(); };
    setStoreMark = [](const std::string& key) {
        Register::getInstance().setValue(key, pf::Value(true));
        Register::getInstance().save();
    };
    botNick = [](int index) { return AvatarBotChooser::getBotNick(index); };
    botAvatar = [](int index) { return AvatarBotChooser::getBotAvatar(index); };
    realTimeClock = [] {
        // Without a loop the answer is real time, the same as for an empty hook.
        const pf::EventLoop* loop = pf::EventLoop::currentOrNull();
        return !loop || !loop->clock().isManual();
    };
}

}  // namespace zt
