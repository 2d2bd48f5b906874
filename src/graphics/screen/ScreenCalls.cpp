// Screen: calls to the server handler or to the local system of an offline table, and logging out.
#include "graphics/screen/Screen.h"

#include "connection/DIVUSharedController.h"
#include "game/DIVUUser.h"
#include "game/GameTraits.h"
#include "graphics/screen/LoadingScreen.h"
#include "graphics/screen/RewardVideoButton.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/screen/ScreenInternal.h"
#include "graphics/util/LobbySelection.h"
#include "utils/AppShell.h"
#include "utils/Future.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"
#include "utils/WireNumber.h"

namespace zt {

using detail::screen::hooks;
using detail::screen::screenLog;
using detail::screen::send;
using detail::screen::upper;

// ------------------------------------------------------------------ server calls

bool Screen::hasClassAvailableForInvocation(const std::string& className) const {
    // The empty test comes first because two empty names would otherwise compare equal: a screen
    // with no class name set must not accept a call that names no class.
    return !curClassName.empty() && className == curClassName;
}

// Builds the table on the first call and hands out the same one afterwards. The strings are the
// names a remote call uses, so renaming a C++ method is harmless, while changing its string cuts
// off the callers. Most entries bind a member directly; onAchievementComplete is bound raw because
// it unpacks its list by hand.
const pf::MethodTable& Screen::baseMethodTable() {
    static const pf::MethodTable table =
        pf::MethodTable::of<Screen>()
            .add("showGameUserInterface", &Screen::showGameUserInterface, {false, false, 0})
            .add("showGlobalMessage", &Screen::showGlobalMessage, {false, false})
            .add("showTournamentGlobalMessage", &Screen::showTournamentGlobalMessage, {false, false})
            .add("showGoToStoreDialog", &Screen::showGoToStoreDialog)
            .add("onMyPlayerRemovedDueError", &Screen::onMyPlayerRemovedDueError)
            .add("showDailyBonus", &Screen::showDailyBonus, {false})
            .add("showAncorageBonus", &Screen::showAncorageBonus)
            .add("showGameOrientationBanner", &Screen::showGameOrientationBanner)
            .add("onRoomBlock", &Screen::onRoomBlock)
            .add("updateCoins", &Screen::updateCoins)
            .add("forceUpdateCoins", &Screen::forceUpdateCoins)
            .addRaw<Screen>("onAchievementComplete", [](Screen& s, const pf::List& a) {
                // The next lines read a[0] to a[4] by index, so a shorter list has to be refused
                // here. Longer lists pass, and the extra items are ignored.
                if (a.size() < 5) throw pf::ArgumentError("onAchievementComplete takes 5");
                // The third argument may be something other than bytes; the method then gets a
                // null pointer in its place. The last one goes through toIntOr with 0 as the
                // fallback.
                s.onAchievementComplete(a[0].toText(), a[1].toText(), a[2].isBytes() ? a[2].bytes() : nullptr,
                                        a[3].toText(), WireNumber::toIntOr(a[4], 0, "onAchievementComplete"));
                return pf::Value();
            });
    return table;
}

// Gives the screen a new endpoint bound to the current connection. Without a controller it returns
// early and leaves the existing `shared` as it was.
void Screen::createShared() {
    auto* controller = DIVUSharedController::getInstance();
    if (!controller) {
        screenLog().warn("No connection for the endpoint of {}", toString());
        return;
    }
    // The new endpoint is constructed before the assignment destroys the old one, so the old one
    // is closed explicitly first; otherwise both would be open on the same screen for a moment.
    if (shared) shared->close();
    shared = std::make_unique<DIVUShared>(*controller, this);
}

// Sends a call by one of two routes. A local system, when set, takes precedence over the server
// even if an endpoint exists, and errorCallBack plays a part only on the server route.
void Screen::propagateMethod(const std::string& method, pf::ListPtr param, ResultCallback callback,
                             ResultCallback errorCallBack) {
    if (localSystem) {
        // The system answers a moment later, never inside the caller's own step.
        owner().delayedCall(
            0.01, [this, method, param, callback] { dispatchToLocalSystem(method, param, callback); });
        return;
    }
    // Without an endpoint the call is dropped with a debug line, and neither callback runs.
    if (!shared) {
        screenLog().debug("ignore propagateMethod due shared is null {}", method);
        return;
    }
    const std::string full = getRemoteClassName() + "." + method;
    // A missing connection is thrown as an exception so that it ends in the same log entry as a
    // failure inside the controller. The caller sees no exception.
    try {
        auto* controller = DIVUSharedController::getInstance();
        if (!controller) throw std::runtime_error("no connection");
        auto args = param ? param : pf::List::make();
        if (errorCallBack)
            controller->propagateMethodWithErrorCallback(full, std::move(callback), std::move(errorCallBack),
                                                         args);
        else
            controller->propagateMethodCallbackArgs(full, std::move(callback), args);
    } catch (const std::exception& e) {
        DIVUSharedController::log(
            getRemoteClassName() + ".propagateMethod() " + e.what() + " " + Logger::stackTrace(),
            DIVUSharedController::ERROR);
    }
}

void Screen::dispatchToLocalSystem(const std::string& method, const pf::ListPtr& param,
                                   const ResultCallback& callback) {
    // The call was scheduled 0.01 earlier, and the local system may have been removed since then.
    if (!localSystem) return;
    // This copy keeps the system alive through the call even if the invoked method ends in
    // setLocalSystem replacing it.
    auto sys = localSystem;
    const pf::List args = param ? *param : pf::List{};
    // An error of the system is not caught here: it reaches the app's handler of uncaught errors.
    pf::Value result = sys->methodTable().invoke(*sys, method, args);
    auto* named = dynamic_cast<pf::Object*>(sys.get());
    std::string line = "callLocalSystem: " + (named ? named->toString() : std::string("localSystem")) + "." +
                       method + "(" + args.join(",") + ")";
    // A null result leaves the callback uncalled, so a caller can't count on it as a sign that the
    // method finished. A Future gets the callback to run later with its outcome; a plain value is
    // passed on at once.
    if (!result.isNullish() && callback) {
        line += " return " + result.toText();
        if (auto future = result.objectAs<Future>())
            future->setOnResultCallback(callback);
        else
            callback(result);
    }
    screenLog().debug("{}", line);
}

// Switches between table on the server and table on the device. The endpoint is closed in both
// directions, and a null argument brings the network back from idle mode.
void Screen::setLocalSystem(std::shared_ptr<pf::Invocable> sys) {
    if (shared) shared->close();
    localSystem = std::move(sys);
    if (localSystem)
        DIVUSharedController::setNetworkInIdleMode();
    else
        DIVUSharedController::restoreNetwork();
}

void Screen::logout(bool force) {
    // exit() and onLogout() can take this screen off its parent, so a strong reference holds it
    // until the method returns.
    auto keep = self();
    if (watchVideo) watchVideo->setVisible(false);
    if (hooks().offlineMode() || !DIVUUser::getInstance()) {
        hooks().showAd();
        exit();
        return;
    }
    // A guest is asked first. One answer calls back with force set, which skips this branch and
    // goes on to the real logout; the other opens the profile screen.
    if (!force && DIVUUser::isLoggedAsGuestUser()) {
        // The overlay can outlive this screen, so its handler holds a weak reference and does
        // nothing more than close the overlay once the screen is gone.
        std::weak_ptr<Screen> weak = keep;
        showChoiceOverlay(
            ResourceBundle::get("toYourSafenessInputPassword"), std::string("sideMenuDisconnect"),
            "createPass",
            [weak](pf::Event&) {
                closeChoiceOverlay();
                if (auto s = weak.lock()) s->logout(true);
            },
            [](pf::Event&) {
                auto profile = ScreenHooks::hooks().newProfileDataScreen();
                if (Screen* a = activeScreen(); a && profile) a->addScreen(profile);
                closeChoiceOverlay();
            },
            true, true);
        return;
    }
    if (loading) {
        // The field is emptied before close() runs, so code reached from close() no longer finds
        // the old loading screen, and showLoading() starts afresh.
        auto l = loading;
        loading.reset();
        l->close(false);
    }
    showLoading();
    // The server is told while the user instance is still set; onLogout() clears it near its end.
    send("MobileLoginHandler.logout");
    if (watchVideo) watchVideo->closeWatch();
    hooks().showAd();
    onLogout();
    LobbySelection::selectedRoomType.reset();
}

void Screen::onLogout() {
    auto keep = self();
    auto& h = hooks();
    removeLoading();
    h.signInLogout();
    if (watchVideo) watchVideo->setVisible(false);
    if (!isSingle()) LobbySelection::selectedGameType.reset();
    LobbySelection::selectedRoomType.reset();
    // Picks the next screen. A single-game app with this trait goes to the game choice, as does an
    // app with several games; a single-game app without it goes to room choice or straight to
    // play.
    const bool soloSolitaire =
        isSingle() && GameTraits::of(AppShell::getAppGameType()).editionSignOutToGameChoice;
    Screen* root = rootScreen();
    if (!soloSolitaire && root) root->removeAll();
    ScreenPtr lobby = (isSingle() && !soloSolitaire) ? h.createRoomChoiceOrPlayNow(AppShell::getAppGameType())
                                                     : h.newGameChoiceScreen();
    // Looked up after removeAll(), so the host is the screen that is active once the old stack is
    // gone.
    Screen* host = root ? root->getActiveScreen() : nullptr;
    if (lobby && host) host->addScreen(lobby, true);
    if (auto login = h.openLoginScreen())
        if (Screen* a = activeScreen()) a->addScreen(login);
    if (Screen* a = activeScreen(); a && a->parentScreen()) a->parentScreen()->updateCoins();
    h.loginSignedOut();
    auto login = h.loginScreen(false);
    // The login screen keeps its own endpoint open, since it is the one needed to sign in again;
    // other screens close theirs.
    if (!(login && login.get() == this) && shared) shared->close();
    h.setUserCoinsCache(0);
    auto& reg = Register::getInstance();
    // The stored login is blanked and saved, so the next start has no old credentials to use.
    reg.setValue("lastLogin", pf::Value::null());
    reg.setValue("lastPassword", pf::Value::null());
    reg.setValue("havePassport", false);
    reg.save();
    h.unsetAttributionUserId();
    // From here on logout() finds no user and takes its short exit branch.
    DIVUUser::setInstance(nullptr);
    if (soloSolitaire && root) root->removeAll();
    h.showAd();
    if (watchVideo) watchVideo->setVisible(false);
}

}  // namespace zt
