#include "extension/GoogleSignInExtension.h"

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

void GoogleSignInExtension::sendRegistration(const pf::List& args, ProfileCreated profileCreated,
                                             ErrorCallback errorCallback) {
    DeviceRegistration::Answer ok;
    if (profileCreated) ok = [profileCreated](const pf::Value& user) { profileCreated(user); };
    DeviceRegistration::Answer err;
    if (errorCallback) err = [errorCallback](const pf::Value& e) { errorCallback(e.toText()); };
    // Two roads of one sign-in may ask at the same moment: the server would make two accounts.
    ExtensionManager::getInstance().registration().send(REGISTER_METHOD, args, std::move(ok), std::move(err));
}

}  // namespace zt
