#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/loop/EventDispatcher.h"
#include "platform/loop/Owner.h"

namespace pf {

/// An identity sign-in event: the user (when known), or the error.
class IdentityEvent : public Event {
  public:
    struct User {
        std::string id, email, name, givenName, familyName, photoUrl, idToken;
    };
    IdentityEvent(std::string type, std::optional<User> user = {}, int code = 0, std::string text = {})
        : Event(std::move(type)), user(std::move(user)), errorCode(code), errorText(std::move(text)) {}
    std::optional<User> user;
    int errorCode;
    std::string errorText;
};

/// The identity sign-in service stand-in (and the play-services check).
/// The account and the outcome are scripted in "identity.json": "account"
/// {id, email, name, photo, idToken}, "result" "success" | "cancel" | "error",
/// "errorCode".
class IdentityKit {
  public:
    static constexpr const char* SIGNED_IN = "signedIn";
    static constexpr const char* SIGNED_OUT = "signedOut";
    static constexpr const char* ERROR = "identityError";
    static constexpr const char* TOKEN_UPDATED = "tokenUpdated";
    static constexpr const char* TOKEN_FAILED = "tokenFailed";

    static IdentityKit& instance();
    static void reset();

    bool isSupported() const { return supported; }
    /// 0 when play services are available, else a failure code.
    int playServicesAvailability() const { return playServicesCode; }
    void setup(bool gamesOptions, const std::string& serverClientId);
    bool signIn();
    bool signInSilently();
    bool signOut();
    void disconnect() { ++disconnects; }
    EventDispatcher& events() { return events_; }

    bool supported = true;
    int playServicesCode = 0;
    std::string result = "success";
    int errorCode = 12501;
    bool signOutFails = false;
    IdentityEvent::User account{
        "100000000000000000001", "player@example.com", "Desktop Player", "Desktop", "Player", "",
        "desktop-id-token"};
    bool gamesOptions = false;
    std::string serverClientId;
    int signIns = 0, silentSignIns = 0, disconnects = 0;

  private:
    IdentityKit();
    void answer();
    EventDispatcher events_;
    Owner owner_;
};

}  // namespace pf
