#pragma once

#include <functional>
#include <string>

#include "platform/value/Value.h"

namespace zt {

/// Identity sign-in and game services: the do-nothing base that the locator
/// hands out until a sign-in is started.
class GoogleSignInExtension {
  public:
    /// Receives the platform user record the server returns.
    using ProfileCreated = std::function<void(const pf::Value& user)>;
    using ErrorCallback = std::function<void(const std::string& error)>;
    static constexpr const char* REGISTER_METHOD = "MobileLoginHandler.registerGoogleGamesGuestUser";

    virtual ~GoogleSignInExtension() = default;

    virtual bool isSignIn();
    virtual bool isAPIGamesSupported();
    virtual std::string getGoogleUserId();
    virtual std::string getGoogleEmail();
    virtual std::string getPlayerName();
    virtual std::string getAvatar();
    virtual bool signinSilently();
    virtual bool logout();
    virtual void resetVariables();
    virtual void registerUser(ProfileCreated profileCreated, ErrorCallback errorCallback);
    virtual void registerGoogleGamesGuestUser(ProfileCreated profileCreated, ErrorCallback errorCallback);
    /// The locator has put another wrapper in this one's place. The object stays valid for
    /// whoever still holds it, but lets go of the native services' events, so that only the
    /// wrapper in the slot answers them.
    virtual void retire() {}

    bool initialized = false;

  protected:
    /// Sends the registration call with the seven arguments.
    static void sendRegistration(const pf::List& args, ProfileCreated profileCreated,
                                 ErrorCallback errorCallback);
};

}  // namespace zt
