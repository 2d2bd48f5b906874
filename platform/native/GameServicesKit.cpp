/*
 * Plays the game service from scripted settings and answers through events. The single instance is
 * built on first use, reading its settings then, and lives until reset(). Sign-in, token and
 * achievement requests return at once and post their answer to the event loop under owner_, so
 * callers must listen on events() for the outcome. A token request succeeds only if the player is
 * signed in when its turn runs.
 */
#include "platform/native/GameServicesKit.h"

#include "platform/loop/EventLoop.h"
#include "platform/native/NativeSettings.h"

namespace pf {

namespace {
std::unique_ptr<GameServicesKit>& gameServicesKitSlot() {
    static std::unique_ptr<GameServicesKit> k;
    return k;
}
}  // namespace

GameServicesKit& GameServicesKit::instance() {
    // Plain new is used because the constructor is private and std::make_unique could not reach
    // it.
    if (!gameServicesKitSlot()) gameServicesKitSlot().reset(new GameServicesKit());
    return *gameServicesKitSlot();
}

void GameServicesKit::reset() {
    gameServicesKitSlot().reset();
}

GameServicesKit::GameServicesKit() {
    auto j = NativeSettings::read("gameservices");
    // Each read passes the field's current value as the fallback, so the header's defaults stand
    // for absent settings.
    playGamesSupported = NativeSettings::flag(j, "playGamesSupported", playGamesSupported);
    appInstalled = NativeSettings::flag(j, "appInstalled", appInstalled);
    signInResult = NativeSettings::text(j, "signIn", signInResult);
    if (auto p = j.find("player"); p != j.end() && p->is_object()) {
        player.id = NativeSettings::text(*p, "id", player.id);
        player.displayName = NativeSettings::text(*p, "displayName", player.displayName);
        player.alias = NativeSettings::text(*p, "alias", player.alias);
        player.imageUrl = NativeSettings::text(*p, "image", player.imageUrl);
    }
}

void GameServicesKit::initialiseService(Type t, const std::string& id) {
    initialisedType = t;
    initialisedWith = id;
    EventLoop::current().post([this] { events_.dispatchEvent(INITIALISED); }, owner_);
}

void GameServicesKit::signIn(bool) {
    ++signIns;
    EventLoop::current().post(
        [this] {
            // signInResult is read when the turn runs, so a change made after signIn() still
            // counts; any text but "success" is a failure, and a failure also clears an earlier
            // sign-in.
            signedIn = signInResult == "success";
            events_.dispatchEvent(signedIn ? SIGN_IN_SUCCESS : SIGN_IN_FAILED);
        },
        owner_);
}

void GameServicesKit::requestToken() {
    EventLoop::current().post(
        [this] {
            GameServicesEvent e(signedIn ? TOKEN_SUCCESS : TOKEN_ERROR,
                                signedIn ? R"({"token":"desktop-games-token"})" : "");
            events_.dispatchEvent(e);
        },
        owner_);
}

void GameServicesKit::loadAchievements() {
    EventLoop::current().post([this] { events_.dispatchEvent(ACHIEVEMENTS_LOADED); }, owner_);
}

}  // namespace pf
