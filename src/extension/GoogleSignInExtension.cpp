/*
 * Stands in for a sign-in service by giving neutral answers: the bool queries return false, the
 * string queries return an empty string, and the calls without a result only write a log line. The
 * two register methods drop both callbacks, so a caller holding this base must not wait for one.
 * sendRegistration() is the exception, a protected helper that does real work for derived wrappers
 * by passing the call to the shared connection controller.
 */
#include "extension/GoogleSignInExtension.h"

#include "connection/DIVUSharedController.h"
#include "extension/ExtensionManager.h"

namespace zt {

bool GoogleSignInExtension::isSignIn() {
    ExtensionManager::log("GoogleSignInExtension.isSignIn()");
    return false;
}
bool GoogleSignInExtension::isAPIGamesSupported() {
    ExtensionManager::log("GoogleSignInExtension.isAPIGamesSupported()");
    return false;
}
std::string GoogleSignInExtension::getGoogleUserId() {
    ExtensionManager::log("GoogleSignInExtension.getGoogleUserId()");
    return {};
}
std::string GoogleSignInExtension::getGoogleEmail() {
    ExtensionManager::log("GoogleSignInExtension.getGoogleEmail()");
    return {};
}
std::string GoogleSignInExtension::getPlayerName() {
    ExtensionManager::log("GoogleSignInExtension.getPlayerName()");
    return {};
}
std::string GoogleSignInExtension::getAvatar() {
    ExtensionManager::log("GoogleSignInExtension.getAvatar()");
    return {};
}
bool GoogleSignInExtension::signinSilently() {
    ExtensionManager::log("GoogleSignInExtension.signinSilently()");
    return false;
}
bool GoogleSignInExtension::logout() {
    ExtensionManager::log("GoogleSignInExtension.logout()");
    return false;
}
void GoogleSignInExtension::resetVariables() {
    ExtensionManager::log("GoogleSignInExtension.resetVariables()");
}
void GoogleSignInExtension::registerUser(ProfileCreated, ErrorCallback) {
    ExtensionManager::log("GoogleSignInExtension.registerUser()");
}
void GoogleSignInExtension::registerGoogleGamesGuestUser(ProfileCreated, ErrorCallback) {
    ExtensionManager::log("GoogleSignInExtension.registerGoogleGamesGuestUser()");
}

// Takes the arguments by reference and copies them into a shared list, so the caller's list may go
// away once this returns.
void GoogleSignInExtension::sendRegistration(const pf::List& args, ProfileCreated profileCreated,
                                             ErrorCallback errorCallback) {
    ResultCallback ok;
    // A wrapper is built only around a callback that is set. Wrapping an empty one would give a
    // non-empty function that throws std::bad_function_call when invoked.
    if (profileCreated) ok = [profileCreated](const pf::Value& user) { profileCreated(user); };
    ResultCallback err;
    if (errorCallback) err = [errorCallback](const pf::Value& e) { errorCallback(e.toText()); };
    // Without a controller nothing is sent and neither callback runs.
    if (auto* c = DIVUSharedController::getInstance())
        c->propagateMethodWithErrorCallback(REGISTER_METHOD, std::move(ok), std::move(err),
                                            std::make_shared<pf::List>(args));
}

}  // namespace zt
