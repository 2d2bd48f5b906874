#include "game/DIVUUser.h"

namespace zt {

namespace {
std::shared_ptr<DIVUUser>& current() {
    static std::shared_ptr<DIVUUser> user;
    return user;
}
}  // namespace

DIVUUser::DIVUUser(std::string userId, std::string nick, std::string password_, std::string email_,
                   std::string name_, std::string sex_, double birthDate_, bool newUser_, int64_t coins_)
    : id(std::move(userId)),
      alias(std::move(nick)),
      password(std::move(password_)),
      email(std::move(email_)),
      name(std::move(name_)),
      sex(std::move(sex_)),
      birthDate(birthDate_),
      newUser(newUser_),
      coins(coins_) {}

void DIVUUser::setPassportUser(bool v) {
    passportUser_ = v;
}

const pf::RecordType& DIVUUser::type() {
    static const pf::RecordType t =
        pf::RecordType::of<DIVUUser>(CLASS_NAME)
            .versioned()
            .field("id", &DIVUUser::id)
            .field("alias", &DIVUUser::alias)
            .field("avatar", &DIVUUser::avatar)
            .field("password", &DIVUUser::password)
            .field("email", &DIVUUser::email)
            .field("name", &DIVUUser::name)
            .field("sex", &DIVUUser::sex)
            .field("birthDate", &DIVUUser::birthDate)
            .field("newUser", &DIVUUser::newUser)
            .field("oldPassportUser", &DIVUUser::oldPassportUser)
            .field("lastAvatarChange", &DIVUUser::lastAvatarChange)
            .field("coins", &DIVUUser::coins)
            .field("creationDate", &DIVUUser::creationDate)
            .field("active", &DIVUUser::active)
            .field("needAcceptTerms", &DIVUUser::needAcceptTerms)
            .field("needAcceptPrivacity", &DIVUUser::needAcceptPrivacity)
            .field("firstLogin", &DIVUUser::firstLogin)
            .field("playPass", &DIVUUser::playPass)
            .field("ageRange", &DIVUUser::ageRange)
            .field("isUnderage", &DIVUUser::isUnderage)
            .field(
                "passportUser",
                [](const pf::Record& r) { return pf::Value(static_cast<const DIVUUser&>(r).passportUser()); },
                [](pf::Record& r, const pf::Value& v) {
                    static_cast<DIVUUser&>(r).setPassportUser(v.toBoolean());
                });
    return t;
}

void DIVUUser::registerRecord() {
    pf::RecordRegistry::instance().add(type());
}

std::shared_ptr<DIVUUser> DIVUUser::getInstance() {
    return current();
}

void DIVUUser::setInstance(std::shared_ptr<DIVUUser> user) {
    current() = std::move(user);
}

bool DIVUUser::isLogged() {
    auto u = current();
    return u && u->id != "-1";
}

bool DIVUUser::isLoggedAsGuestUser() {
    auto u = current();
    return u && u->email.find("@guest") != std::string::npos;
}

}  // namespace zt
