#pragma once

#include <memory>
#include <string>

#include "serialization/SerializationBase.h"

namespace zt {

/// The record of a platform account as the server sends it, and the slot of
/// the current user of the app.
class DIVUUser : public SerializationBase {
  public:
    static constexpr const char* CLASS_NAME = "com.nordel.mobile.game.DIVUUser";

    DIVUUser() = default;
    DIVUUser(std::string userId, std::string nick, std::string password = {}, std::string email = {},
             std::string name = {}, std::string sex = {}, double birthDate = 0, bool newUser = false,
             int64_t coins = 0);

    std::string id;
    std::string alias;
    std::string avatar;
    std::string password;
    std::string email;
    std::string name;
    std::string sex;
    double birthDate = 0;
    pf::Value newUser = false;
    bool oldPassportUser = false;
    double lastAvatarChange = 0;
    int64_t coins = 0;
    double creationDate = 0;
    bool active = false;
    bool needAcceptTerms = false;
    bool needAcceptPrivacity = false;
    bool firstLogin = false;
    bool playPass = false;
    std::string ageRange = "unknown";
    bool isUnderage = false;

    bool passportUser() const { return passportUser_; }
    void setPassportUser(bool v);

    static std::shared_ptr<DIVUUser> getInstance();
    static void setInstance(std::shared_ptr<DIVUUser> user);
    /// A current user exists and is not the local placeholder "-1".
    static bool isLogged();
    static bool isNotLogged() { return !isLogged(); }
    static bool isLoggedAsGuestUser();

    const pf::RecordType& recordType() const override { return type(); }
    static const pf::RecordType& type();
    static void registerRecord();

  private:
    bool passportUser_ = false;
};

}  // namespace zt
