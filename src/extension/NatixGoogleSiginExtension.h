/*
 * Keeps two sign-in states side by side, one for the identity and one for the game service, with
 * the user data each delivers. Callers create the object, call start once and then use
 * registerUser. The public getters mix the two sources, so it matters which field each one reads.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "extension/GoogleSignInExtension.h"
#include "platform/loop/Owner.h"
#include "platform/native/IdentityKit.h"

namespace zt {

/// Identity sign-in with the game service set up beside it, and one retry
/// without game services; turns the identity into a platform account.
class NatixGoogleSiginExtension : public GoogleSignInExtension {
  public:
    NatixGoogleSiginExtension(std::function<void(bool)> signInCallback, bool onlyGoogleGames);
    /// The creation steps: the game service, its events, the identity set-up.
    void start();

    // Reports the identity state; isSignIn_ is the separate state of the game service's token.
    bool isSignIn() override { return googleSigin; }
    bool isAPIGamesSupported() override { return googleGamesSupported; }
    std::string getGoogleUserId() override { return googleUserId; }
    std::string getGoogleEmail() override { return googleEmail; }
    // The game service's alias only, empty until that service has signed in, even if
    // googlePlayerName is filled.
    std::string getPlayerName() override { return playerName; }
    std::string getAvatar() override { return avatar; }
    bool signinSilently() override;
    bool logout() override;
    void resetVariables() override;
    void registerUser(ProfileCreated profileCreated, ErrorCallback errorCallback) override;
    void registerGoogleGamesGuestUser(ProfileCreated profileCreated, ErrorCallback errorCallback) override;
    void retire() override;
    std::string getAuthUtilToken() const { return authUtilToken; }

    void initGoogleIdentity(bool withGoogleGames = true);
    void registerUserWithCallback(ProfileCreated profileCreated, ErrorCallback errorCallback,
                                  const pf::IdentityEvent* event);

    std::function<void(bool)> signInCallback;
    bool serviceChosen = false;
    bool googleSigin = false;
    std::optional<pf::IdentityEvent::User> googleUserObj;
    std::string googleUserId, googleEmail, googlePhotoURL, googleIdToken, googlePlayerName;
    bool isSignIn_ = false;
    std::string authUtilToken;
    std::string playerName;
    std::string avatar;
    ProfileCreated profileCreated;
    ErrorCallback errorCallback;
    int countErrorGoogleGames = 0;
    bool googleGamesSupported = false;
    // Set from onlyGoogleGames. When true, the identity set-up is left out unless a game service
    // is in use with it.
    bool forceUseGoogleGames = false;

  private:
    void onSignedIn(const pf::IdentityEvent& e);
    void onIdentityError(const pf::IdentityEvent& e);
    void createGoogleUser();
    pf::Owner owner_;
    // Separate from owner_ because repeating the identity set-up cancels these listeners while
    // those of the game service must stay.
    pf::Owner identityListeners_;
};

}  // namespace zt
