#include "extension/GoogleSignInExtension.h"

#include "connection/DIVUSharedController.h"
#include "extension/ExtensionManager.h"
#include "utils/InFlightRequest.h"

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

void GoogleSignInExtension::sendRegistration(const pf::List& args, ProfileCreated profileCreated,
                                             ErrorCallback errorCallback) {
    auto* c = DIVUSharedController::getInstance();
    if (!c) return;
    InFlightRequest::Answer ok;
    if (profileCreated) ok = [profileCreated](const pf::Value& user) { profileCreated(user); };
    InFlightRequest::Answer err;
    if (errorCallback) err = [errorCallback](const pf::Value& e) { errorCallback(e.toText()); };
    // Two roads of one sign-in may ask at the same moment: the server would make two accounts.
    auto& registration = ExtensionManager::getInstance().registration();
    if (!registration.join(std::move(ok), std::move(err))) {
        ExtensionManager::log(
            "GoogleSignInExtension: a registration is in flight; this one waits for its answer");
        return;
    }
    auto answer = [](const pf::Value& user) {
        if (ExtensionManager::hasInitialized()) ExtensionManager::getInstance().registration().answer(user);
    };
    auto fail = [](const pf::Value& e) {
        if (ExtensionManager::hasInitialized()) ExtensionManager::getInstance().registration().fail(e);
    };
    if (!c->propagateMethodWithErrorCallback(REGISTER_METHOD, answer, fail, std::make_shared<pf::List>(args)))
        registration.drop();
    else
        registration.droppedOn(*c, DIVUSharedController::ERROR_EVENT);
}

}  // namespace zt
