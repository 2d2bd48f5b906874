/*
 * Signs the player in with the platform's game service and registers that player as a guest
 * account. The work is driven by events: start attaches listeners and then initialises the
 * service, the initialised event leads to sign-in, and a successful sign-in asks for a token and
 * sends the registration if registerUser has been called. The callbacks, registrationPending and
 * authUtilToken are members because they are set in one event or call and read in a later one.
 */
#include "extension/NatixGameServices.h"

#include "extension/ExtensionManager.h"
#include "game/DIVUUser.h"
#include "platform/native/GameServicesKit.h"
#include "platform/native/IdentityKit.h"
#include "utils/DeviceID.h"
#include "utils/Register.h"

namespace zt {

namespace {
pf::GameServicesKit& gameServicesGames() {
    return pf::GameServicesKit::instance();
}
}  // namespace

NatixGameServices::NatixGameServices(std::function<void(bool)> cb) : signInCallback(std::move(cb)) {}

void NatixGameServices::start() {
    using T = pf::GameServicesKit::Type;
    std::optional<T> type;
    if (gameServicesGames().isTypeSupported(T::PLAY_GAMES))
        type = T::PLAY_GAMES;
    else if (gameServicesGames().isTypeSupported(T::GAME_CENTER))
        type = T::GAME_CENTER;
    // Depends on platform support alone, so it can be true even when a check further down ends
    // start before the service is initialised.
    serviceChosen = type.has_value();
    auto& ev = gameServicesGames().events();
    // Attached before initialiseService at the end of start, so that the event it leads to finds a
    // listener. The sign-in listeners are added inside it and precede signIn for the same reason.
    ev.addEventListener(
        pf::GameServicesKit::INITIALISED,
        [this](pf::Event&) {
            auto& e = gameServicesGames().events();
            e.addEventListener(
                pf::GameServicesKit::SIGN_IN_SUCCESS,
                [this](pf::Event&) {
                    gameServicesGames().registerStep();
                    isSignIn_ = true;
                    if (signInCallback) signInCallback(true);
                    Register::getInstance().setValue("GOOGLE_GAMES_V1_ENABLED", true);
                    // Without a current player neither the token request nor the registration is
                    // made. The registered name is the alias, or displayName when the alias is
                    // empty: alias "" with displayName "Player1" registers "Player1".
                    auto player = gameServicesGames().currentPlayer();
                    if (player) gameServicesGames().requestToken();
                    // The pending callbacks stay: every later sign-in success registers again.
                    if (player && registrationPending)
                        createGoogleGamesGuestUser(
                            player->id, player->alias.empty() ? player->displayName : player->alias,
                            profileCreated, errorCallback);
                },
                owner_);
            e.addEventListener(
                pf::GameServicesKit::SIGN_IN_FAILED,
                [this](pf::Event&) {
                    isSignIn_ = false;
                    if (signInCallback) signInCallback(false);
                },
                owner_);
            if (!gameServicesGames().isSignedIn()) gameServicesGames().signIn(DIVUUser::isLogged());
        },
        owner_);
    if (gameServicesGames().isTokenSupported()) {
        ev.on<pf::GameServicesEvent>(
            pf::GameServicesKit::TOKEN_SUCCESS, [this](pf::GameServicesEvent& e) { authUtilToken = e.data; },
            owner_);
        ev.addEventListener(
            pf::GameServicesKit::TOKEN_ERROR,
            [](pf::Event&) { ExtensionManager::log("NatixGameServices auth token error"); }, owner_);
    }
    // The listeners above stay attached, but with no service type nothing is initialised.
    if (!type) return;
    // Both tests hold whichever service was chosen.
    if (pf::IdentityKit::instance().playServicesAvailability() != 0) {
        ExtensionManager::log("NatixGameServices: play services not available");
        return;
    }
    if (!gameServicesGames().isPlayGamesAppInstalled()) {
        ExtensionManager::log("NatixGameServices: the game service app is not installed");
        return;
    }
    gameServicesGames().initialiseService(*type, ExtensionManager::getServiceClientId());
}

bool NatixGameServices::isSignIn() {
    ExtensionManager::log(std::string("NatixGameServices.isSignIn ") + (isSignIn_ ? "true" : "false"));
    return isSignIn_;
}

// Stores the callbacks before signIn, since the success handler reads them from the members. Only
// the first call starts a sign-in; a later one replaces the callbacks, which the next sign-in
// success then uses.
void NatixGameServices::registerUser(ProfileCreated ok, ErrorCallback err) {
    profileCreated = std::move(ok);
    errorCallback = std::move(err);
    registrationPending = true;
    if (!initialized) {
        gameServicesGames().signIn();
        initialized = true;
    }
}

void NatixGameServices::createGoogleGamesGuestUser(const std::string& playerId, const std::string& playerName,
                                                   ProfileCreated ok, ErrorCallback err) {
    // The list is positional, so entries must keep their order and an absent value still needs its
    // place, as the null after the name does. The token is empty text until a TOKEN_SUCCESS event
    // has filled it. NatixGoogleSiginExtension sends the same seven places, but with true at the
    // end.
    pf::List args{DeviceID::getDeviceID(),
                  DeviceID::getDeviceOS(),
                  playerId,
                  playerName,
                  pf::Value::null(),
                  authUtilToken.empty() ? std::string() : authUtilToken,
                  false};
    sendRegistration(args, std::move(ok), std::move(err));
}

}  // namespace zt
