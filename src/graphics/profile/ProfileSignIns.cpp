#include "graphics/profile/ProfileSignIns.h"

#include "connection/DIVUSharedController.h"
#include "game/DIVUUser.h"
#include "graphics/account/LoginScreen.h"
#include "graphics/account/SavedAccounts.h"
#include "graphics/screen/Screen.h"
#include "graphics/table/TableText.h"
#include "utils/Register.h"

namespace zt {

namespace {

bool sameNick(const std::string& a, const std::string& b) {
    return TableText::lowerKey(a) == TableText::lowerKey(b);
}

}  // namespace

void ProfileSignIns::renameAlias(const std::string& oldAlias, const std::string& newAlias) {
    auto& store = Register::getInstance();
    for (int n = 1; n <= SavedAccounts::SLOTS; ++n)
        if (auto slot = SavedAccounts::slot(n); slot && sameNick(slot->alias, oldAlias))
            store.setValue(SavedAccounts::aliasKey(n), newAlias);
    if (pf::Value last = store.getValue("lastLogin"); last.isText() && sameNick(last.toText(), oldAlias))
        store.setValue("lastLogin", newAlias);
    store.save();
}

void ProfileSignIns::storePassword(const std::string& alias, const std::string& password) {
    if (password.empty()) return;
    auto& store = Register::getInstance();
    for (int n = 1; n <= SavedAccounts::SLOTS; ++n)
        if (auto slot = SavedAccounts::slot(n);
            slot && sameNick(slot->alias, alias) && !slot->password.empty())
            store.setValue(SavedAccounts::passwordKey(n), password);
    // Only the automatic sign-in of this account: another account's stays as it is.
    const pf::Value last = store.getValue("lastLogin");
    const pf::Value lastPassword = store.getValue("lastPassword");
    if (last.isText() && sameNick(last.toText(), alias) && lastPassword.isText() &&
        !lastPassword.toText().empty())
        store.setValue("lastPassword", password);
    store.save();
}

void ProfileSignIns::signInAgain(const std::string& nick, const std::string& password) {
    auto user = DIVUUser::getInstance();
    auto login = LoginScreen::getInstance(true, false);
    if (!user || !login || nick.empty()) return;
    const std::string oldAlias = user->alias;
    if (Screen* a = Screen::activeScreen()) a->onLogout();
    if (auto* c = DIVUSharedController::getInstance()) c->propagateMethod("MobileLoginHandler.logout");
    // The sign-out may have made a new sign-in screen: the one that signs in keeps the rename.
    login = LoginScreen::getInstance(true, false);
    if (!login) return;
    // Only a sign-in under the new nick renames: a refused one leaves another account's sign-in alone.
    login->onNextSignIn = [oldAlias, nick](const DIVUUser& signedIn) {
        if (sameNick(signedIn.alias, nick)) renameAlias(oldAlias, signedIn.alias);
    };
    login->doLogin(nick, password);
}

}  // namespace zt
