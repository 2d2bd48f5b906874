#pragma once

#include <functional>
#include <string>

#include "extension/GoogleSignInExtension.h"
#include "platform/loop/Owner.h"

namespace zt {

/// Sign-in with the game service alone and the registration of its player.
class NatixGameServices : public GoogleSignInExtension {
  public:
    explicit NatixGameServices(std::function<void(bool)> signInCallback);
    void start();

    bool isSignIn() override;
    bool isAPIGamesSupported() override { return false; }
    std::string getGoogleUserId() override { return {}; }
    std::string getGoogleEmail() override { return {}; }
    std::string getPlayerName() override { return {}; }
    std::string getAvatar() override { return {}; }
    bool signinSilently() override { return false; }
    bool logout() override { return false; }
    void resetVariables() override {}
    void registerUser(ProfileCreated profileCreated, ErrorCallback errorCallback) override;
    void registerGoogleGamesGuestUser(ProfileCreated, ErrorCallback) override {}
    void createGoogleGamesGuestUser(const std::string& playerId, const std::string& playerName,
                                    ProfileCreated profileCreated, ErrorCallback errorCallback);

    std::function<void(bool)> signInCallback;
    ProfileCreated profileCreated;
    ErrorCallback errorCallback;
    /// A registerUser was asked for: from then on each sign-in success registers the player.
    bool registrationPending = false;
    bool serviceChosen = false;
    bool isSignIn_ = false;
    std::string authUtilToken;

  private:
    pf::Owner owner_;
};

}  // namespace zt
