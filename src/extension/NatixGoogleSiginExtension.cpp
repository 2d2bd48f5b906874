/*
 * Signs the player in through the identity kit, with a game service beside it where one is
 * available, and turns the identity into an account registration. start sets up the game service
 * first and then the identity listeners. Identity events fill the google fields and lead to
 * registerUserWithCallback, which either creates the user, retries once without game services or
 * reports an error. The callbacks given to registerUser wait in members until an event can use
 * them, and googleSigin decides which of those ways is taken.
 */
#include "extension/NatixGoogleSiginExtension.h"

#include "connection/DIVUSharedController.h"
#include "extension/ExtensionManager.h"
#include "game/DIVUUser.h"
#include "platform/native/GameServicesKit.h"
#include "utils/DeviceID.h"
#include "utils/Register.h"
#include "utils/ScreenServices.h"

namespace zt {

namespace {
pf::IdentityKit& identity() {
    return pf::IdentityKit::instance();
}
pf::GameServicesKit& signInGames() {
    return pf::GameServicesKit::instance();
}
}  // namespace

NatixGoogleSiginExtension::NatixGoogleSiginExtension(std::function<void(bool)> cb, bool onlyGoogleGames)
    : signInCallback(std::move(cb)), forceUseGoogleGames(onlyGoogleGames) {}

void NatixGoogleSiginExtension::start() {
    // Stays false for GAME_CENTER, so that service is initialised while the identity set-up still
    // runs without games. PLAY_GAMES is picked only if its app is also installed; otherwise the
    // GAME_CENTER test gets its turn.
    bool tryGames = false;
    if (signInGames().isTypeSupported(pf::GameServicesKit::Type::PLAY_GAMES) &&
        signInGames().isPlayGamesAppInstalled()) {
        serviceChosen = true;
        tryGames = true;
    } else if (signInGames().isTypeSupported(pf::GameServicesKit::Type::GAME_CENTER)) {
        serviceChosen = true;
    } else {
        ExtensionManager::log("NatixGoogleSiginExtension no game service");
    }
    auto& ev = signInGames().events();
    ev.addEventListener(
        pf::GameServicesKit::INITIALISED,
        [this](pf::Event&) {
            auto& e = signInGames().events();
            e.addEventListener(
                pf::GameServicesKit::SIGN_IN_SUCCESS,
                [this](pf::Event&) {
                    // The alias kept here later takes precedence over the name cut from the
                    // e-mail. The token is requested only when there is a player.
                    if (auto p = signInGames().currentPlayer()) {
                        playerName = p->alias;
                        avatar = p->imageUrl;
                        signInGames().requestToken();
                    }
                    signInGames().registerStep();
                },
                owner_);
            e.addEventListener(
                pf::GameServicesKit::SIGN_IN_FAILED,
                [this](pf::Event&) {
                    if (signInCallback) signInCallback(false);
                },
                owner_);
        },
        owner_);
    if (signInGames().isTokenSupported()) {
        ev.on<pf::GameServicesEvent>(
            pf::GameServicesKit::TOKEN_SUCCESS,
            [this](pf::GameServicesEvent& e) {
                // isSignIn_ follows the game service's token and not the identity: isSignIn()
                // answers from googleSigin.
                isSignIn_ = true;
                authUtilToken = e.data;
            },
            owner_);
        ev.addEventListener(
            pf::GameServicesKit::TOKEN_ERROR,
            [this](pf::Event&) {
                isSignIn_ = false;
                ExtensionManager::log("NatixGoogleSiginExtension auth token error");
            },
            owner_);
    }
    if (serviceChosen)
        signInGames().initialiseService(
            tryGames ? pf::GameServicesKit::Type::PLAY_GAMES : pf::GameServicesKit::Type::GAME_CENTER,
            ExtensionManager::getServiceId());
    // Comes after the choice of service because it combines its argument with serviceChosen.
    initGoogleIdentity(tryGames);
}

void NatixGoogleSiginExtension::initGoogleIdentity(bool withGoogleGames) {
    googleGamesSupported = withGoogleGames && serviceChosen;
    if (forceUseGoogleGames && !googleGamesSupported) return;
    try {
        if (!identity().isSupported()) return;
        // A local copy, so that unavailable play services switch games off for this set-up while
        // googleGamesSupported keeps its value.
        bool games = googleGamesSupported;
        if (int code = identity().playServicesAvailability(); code != 0) {
            ExtensionManager::log("NatixGoogleSiginExtension play services not available: " +
                                  std::to_string(code));
            games = false;
        }
        // The retry from registerUserWithCallback passes false and so takes this branch whenever
        // it gets this far. Cancelling the old listeners keeps each identity event from being
        // handled twice after the new ones are added below.
        if (!games) {
            identity().disconnect();
            identityListeners_.cancelAll();
        }
        identity().setup(games, ExtensionManager::getServiceClientId());
        auto& ev = identity().events();
        ev.on<pf::IdentityEvent>(
            pf::IdentityKit::SIGNED_IN, [this](pf::IdentityEvent& e) { onSignedIn(e); }, identityListeners_);
        ev.addEventListener(
            pf::IdentityKit::SIGNED_OUT, [this](pf::Event&) { resetVariables(); }, identityListeners_);
        ev.on<pf::IdentityEvent>(
            pf::IdentityKit::ERROR, [this](pf::IdentityEvent& e) { onIdentityError(e); }, identityListeners_);
        // Completes a registration that had to stop for want of a token: createGoogleUser returned
        // early and left the callbacks in place, and this event stores the token and calls it
        // again.
        ev.on<pf::IdentityEvent>(
            pf::IdentityKit::TOKEN_UPDATED,
            [this](pf::IdentityEvent& e) {
                if (e.user) googleIdToken = e.user->idToken;
                if (DIVUUser::isNotLogged()) createGoogleUser();
            },
            identityListeners_);
        ev.addEventListener(
            pf::IdentityKit::TOKEN_FAILED,
            [](pf::Event&) { ExtensionManager::log("NatixGoogleSiginExtension token failed"); },
            identityListeners_);
        // With games on, no identity sign-in is started here. Without them it starts at once,
        // silently for a player who is already logged in.
        if (!games) {
            if (DIVUUser::isLogged())
                identity().signInSilently();
            else
                identity().signIn();
        }
    } catch (const std::exception& e) {
        googleSigin = false;
        ExtensionManager::log(std::string("NatixGoogleSiginExtension.initGoogleIdentity error: ") + e.what());
    }
}

void NatixGoogleSiginExtension::onSignedIn(const pf::IdentityEvent& e) {
    try {
        // Must be set before registerUserWithCallback, which takes its failure path while this is
        // false.
        googleSigin = true;
        if (e.user) {
            googleUserObj = e.user;
            googleUserId = e.user->id;
            googleEmail = e.user->email;
            auto at = googleEmail.find('@');
            // With '@' at index 3 the name is the first three characters; with no '@' the whole
            // text is used.
            googlePlayerName = at == std::string::npos ? googleEmail : googleEmail.substr(0, at);
            googlePhotoURL = e.user->photoUrl;
            googleIdToken = e.user->idToken;
        }
        DIVUSharedController::log("NatixGoogleSiginExtension signed in: " + googleUserId + " " + googleEmail +
                                  ", id token present: " + (googleIdToken.empty() ? "no" : "yes"));
        registerUserWithCallback(profileCreated, errorCallback, &e);
    } catch (const std::exception& ex) {
        ExtensionManager::log(std::string("NatixGoogleSiginExtension signed-in error: ") + ex.what());
    }
    // Outside the try block, so the caller hears of the sign-in even when the registration above
    // threw a std::exception.
    if (signInCallback) signInCallback(true);
    if (googleGamesSupported) Register::getInstance().setValue("GOOGLE_GAMES_ENABLED", true);
}

// Clears googleSigin so that registerUserWithCallback goes down its failure path, and hands it the
// event because the error code decides whether a retry is allowed.
void NatixGoogleSiginExtension::onIdentityError(const pf::IdentityEvent& e) {
    googleSigin = false;
    googleUserId = e.user ? e.user->id : std::string();
    googleEmail = e.user ? e.user->email : std::string();
    DIVUSharedController::log("NatixGoogleSiginExtension sign-in error: " + std::to_string(e.errorCode) +
                              " " + e.errorText);
    registerUserWithCallback(profileCreated, errorCallback, &e);
}

// The first call only starts the sign-in; the stored callbacks are used when the signed-in or
// error event arrives. Later calls go straight to the registration, until a failure clears
// initialized and the next call signs in again.
void NatixGoogleSiginExtension::registerUser(ProfileCreated ok, ErrorCallback err) {
    profileCreated = std::move(ok);
    errorCallback = std::move(err);
    if (!initialized) {
        identity().signIn();
        initialized = true;
        return;
    }
    registerUserWithCallback(profileCreated, errorCallback, nullptr);
}

// Does nothing for a player who is already logged in, so neither callback runs then. The event may
// be null, which means the call came from registerUser and not from an identity event.
void NatixGoogleSiginExtension::registerUserWithCallback(ProfileCreated ok, ErrorCallback err,
                                                         const pf::IdentityEvent* event) {
    if (DIVUUser::isLogged()) return;
    if (identity().isSupported() && googleSigin) {
        createGoogleUser();
        return;
    }
    googleSigin = false;
    initialized = false;
    if (!identity().isSupported()) {
        if (err) err("registerUserWithCallback(), google play games error: false");
        return;
    }
    // A first failure with code 4 raises the counter from 0 to 1 and sets the identity up again
    // without games; a second one reports ANOTHER_ERROR. A first failure with code 7 reports it at
    // once and leaves the counter at 0. Nothing in this class resets the counter, so there is one
    // such retry per object.
    bool retryable = !event || event->errorCode == 4 || event->errorCode == 12501;
    if (countErrorGoogleGames == 0 && retryable) {
        ++countErrorGoogleGames;
        initGoogleIdentity(false);
        return;
    }
    if (err) err("ANOTHER_ERROR");
}

void NatixGoogleSiginExtension::createGoogleUser() {
    if (DIVUUser::isLogged()) return;
    ScreenServices::run(ScreenServices::hooks().showSimpleLoading, 45.0);
    // Both the user and the token are needed. Returning here keeps the callbacks for the attempt
    // made on TOKEN_UPDATED.
    if (!googleUserObj || googleIdToken.empty()) {
        ExtensionManager::log("NatixGoogleSiginExtension.createGoogleUser without an id token");
        return;
    }
    registerGoogleGamesGuestUser(profileCreated, errorCallback);
    // The call above took copies. Clearing the members keeps a later identity event from reporting
    // to the same callbacks again.
    profileCreated = nullptr;
    errorCallback = nullptr;
}

void NatixGoogleSiginExtension::registerGoogleGamesGuestUser(ProfileCreated ok, ErrorCallback err) {
    std::string name = !playerName.empty() ? playerName : googlePlayerName;
    // Sends an absent text as null rather than as empty text. The name is passed without this and
    // may be empty.
    auto orNull = [](const std::string& s) { return s.empty() ? pf::Value::null() : pf::Value(s); };
    pf::List args{DeviceID::getDeviceID(),
                  DeviceID::getDeviceOS(),
                  orNull(googleUserId),
                  name,
                  orNull(googlePhotoURL),
                  orNull(googleIdToken),
                  true};
    sendRegistration(args, std::move(ok), std::move(err));
}

// Cancels both listener groups, so that later events of the shared kits no longer reach this
// object, and drops the sign-in callback.
void NatixGoogleSiginExtension::retire() {
    owner_.cancelAll();
    identityListeners_.cancelAll();
    signInCallback = nullptr;
}

bool NatixGoogleSiginExtension::signinSilently() {
    if (googleSigin) return true;
    return identity().signInSilently();
}

bool NatixGoogleSiginExtension::logout() {
    bool ok = identity().signOut();
    // A sign-out that fails leaves the identity counted as signed in. The stored flag below is
    // cleared in either case.
    googleSigin = !ok;
    auto& reg = Register::getInstance();
    reg.setValue("GOOGLE_GAMES_ENABLED", false);
    reg.save();
    return ok;
}

// Also runs on the SIGNED_OUT event, which is how the user's fields are emptied after logout. The
// callbacks, the retry count and the choice of service are left as they are.
void NatixGoogleSiginExtension::resetVariables() {
    isSignIn_ = false;
    googleSigin = false;
    googleUserId.clear();
    googlePlayerName.clear();
    googleEmail.clear();
    googlePhotoURL.clear();
    googleIdToken.clear();
    authUtilToken.clear();
    avatar.clear();
    playerName = "";
}

}  // namespace zt
