/*
 * Wires the sign-in screen into two hook sets, so that callers reach LoginScreen through function
 * objects rather than by its type. One install() call fills both: the screen hooks cover getting,
 * clearing and signing out the singleton, and the shell hooks forward automatic and device
 * sign-ins.
 */
#include "graphics/account/AccountSeams.h"

#include "graphics/account/LoginScreen.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/shell/ShellHooks.h"

namespace zt {

void AccountSeams::install() {
    // Works on a copy of the current hooks, so entries other than the four set here keep their
    // values when the copy is handed back.
    auto h = ScreenHooks::hooks();
    h.loginScreen = [](bool create) -> ScreenHooks::ScreenPtr { return LoginScreen::getInstance(create); };
    h.openLoginScreen = []() -> ScreenHooks::ScreenPtr { return LoginScreen::getInstance(true, true); };
    h.clearLoginScreen = [] { LoginScreen::clearInstance(); };
    h.loginSignedOut = [] {
        LoginScreen::loggedIn = false;
        LoginScreen::facebookID.clear();
    };
    ScreenHooks::set(h);

    ShellHooks::Hooks s;
    s.autoLogin = [](Screen& login, const std::string& nick, const std::string& password) {
        // The shell passes a plain Screen; if it is not a LoginScreen, the cast gives null and the
        // hook reports false.
        auto* screen = dynamic_cast<LoginScreen*>(&login);
        return screen && screen->autoLogin(nick, password);
    };
    s.onGoogleResponse = [](Screen& login, const std::shared_ptr<DIVUUser>& user) {
        if (auto* screen = dynamic_cast<LoginScreen*>(&login)) screen->onGoogleResponse(user);
    };
    s.profileCreationError = [](Screen& login, const std::string& error) {
        if (auto* screen = dynamic_cast<LoginScreen*>(&login)) screen->profileCreationError(error);
    };
    ShellHooks::set(std::move(s));
}

}  // namespace zt
