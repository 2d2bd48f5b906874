/*
 * Rewrites the sign-ins stored on the device after an account change, and restarts the session
 * with given credentials. Both writers walk slots 1 to SLOTS, match the alias exactly and save the
 * store once, after the loop.
 */
#include "graphics/profile/ProfileSignIns.h"

#include "connection/DIVUSharedController.h"
#include "game/DIVUUser.h"
#include "graphics/account/LoginScreen.h"
#include "graphics/account/SavedAccounts.h"
#include "graphics/screen/Screen.h"
#include "utils/Register.h"

namespace zt {

void ProfileSignIns::renameAlias(const std::string& oldAlias, const std::string& newAlias,
                                 const std::string& passwordSent) {
    auto& store = Register::getInstance();
    for (int n = 1; n <= SavedAccounts::SLOTS; ++n) {
        auto slot = SavedAccounts::slot(n);
        // The loop goes on after a match, so an alias kept in several slots is renamed in each of
        // them.
        if (!slot || slot->alias != oldAlias) continue;
        store.setValue(SavedAccounts::aliasKey(n), newAlias);
        if (!passwordSent.empty() && !slot->password.empty())
            store.setValue(SavedAccounts::passwordKey(n), passwordSent);
    }
    store.save();
}

void ProfileSignIns::storePassword(const std::string& alias, const std::string& password) {
    // Writing an empty password would turn entries that keep one into entries that keep none.
    if (password.empty()) return;
    auto& store = Register::getInstance();
    for (int n = 1; n <= SavedAccounts::SLOTS; ++n)
        if (auto slot = SavedAccounts::slot(n);
            slot && slot->alias == alias && !slot->password.empty())
            store.setValue(SavedAccounts::passwordKey(n), password);
    // This value is not tied to an alias: it is replaced even when no slot matched.
    const pf::Value lastPassword = store.getValue("lastPassword");
    if (lastPassword.isText() && !lastPassword.toText().empty()) store.setValue("lastPassword", password);
    store.save();
}

void ProfileSignIns::signInAgain(const std::string& nick, const std::string& password) {
    if (nick.empty()) return;
    // The order matters: the sign-out must come before the sign-in.
    if (Screen* a = Screen::activeScreen()) a->onLogout();
    if (auto* c = DIVUSharedController::getInstance()) c->propagateMethod("MobileLoginHandler.logout");
    // The sign-out may have made a new sign-in screen: the one on view signs in.
    if (auto login = LoginScreen::getInstance(true, false)) login->doLogin(nick, password);
}

}  // namespace zt
