/*
 * Tears the session down and writes the choices held in Entry to the register before it asks the
 * root screen to exit. restartOn() only sets the environment and hands over to restart(), which
 * staff menus can also call directly after setting Entry themselves.
 */
#include "graphics/shell/StaffRestart.h"

#include <algorithm>

#include "connection/DIVUSharedController.h"
#include "game/DIVUUser.h"
#include "graphics/screen/Screen.h"
#include "graphics/shell/Entry.h"
#include "utils/Register.h"

namespace zt {

const std::vector<std::string>& StaffRestart::environments() {
    static const std::vector<std::string> names = {"PROD", "DEV", "HOMO", "LOCAL"};
    return names;
}

bool StaffRestart::isEnvironment(const std::string& entry) {
    const auto& names = environments();
    return std::find(names.begin(), names.end(), entry) != names.end();
}

void StaffRestart::restartOn(const std::string& environment, std::function<void()> beforeExit) {
    // The match is exact: "PROD" passes and becomes "prod" below, while "prod" itself is refused
    // and nothing happens.
    if (!isEnvironment(environment)) return;
    std::string env = environment;
    std::transform(env.begin(), env.end(), env.begin(), [](unsigned char c) { return std::tolower(c); });
    Entry::FORCE_ENV = env;
    restart(std::move(beforeExit));
}

void StaffRestart::restart(std::function<void()> beforeExit) {
    Screen* root = Screen::rootScreen();
    if (root) root->removeAll(true);
    if (DIVUUser::getInstance()) {
        // Sign-out runs while the user instance still exists; the instance is dropped only
        // afterwards.
        if (root) root->logout(true);
        DIVUUser::setInstance(nullptr);
    }
    if (auto* c = DIVUSharedController::getInstance()) {
        c->closeConnection();
        c->cleanCache();
    }
    auto& store = Register::getInstance();
    // An unset choice deletes its key, so one from an earlier run does not linger.
    if (Entry::FORCE_ENV)
        store.setValue("ENV", *Entry::FORCE_ENV);
    else
        store.deleteKey("ENV");
    // No address chosen keeps the stored one for a later "prod".
    if (Entry::FORCE_SERVER_IP) store.setValue("IP", *Entry::FORCE_SERVER_IP);
    if (Entry::FORCE_EVENT)
        store.setValue("EVENT", *Entry::FORCE_EVENT);
    else
        store.deleteKey("EVENT");
    // Saved before the callback and the exit, so neither can come ahead of the write.
    store.save();
    if (beforeExit) beforeExit();
    if (root) root->exit();
}

}  // namespace zt
