#pragma once

#include <string>

namespace zt {

/// Keeps the sign-ins saved on the device in line with the account after
/// the server accepted a change: a new nick, a new password. A password is
/// written only where the entry already keeps one (the user chose to stay
/// signed in); the credential store holds the values.
class ProfileSignIns {
  public:
    /// Every saved entry of the old nick takes the new nick; where it keeps a password and one was
    /// sent, that password too.
    static void renameAlias(const std::string& oldAlias, const std::string& newAlias,
                            const std::string& passwordSent = "");
    /// Every saved entry of the nick that keeps a password, and "lastPassword" where it holds one,
    /// take the new password.
    static void storePassword(const std::string& alias, const std::string& password);
    /// Signs the user out and in again under the nick with the password.
    static void signInAgain(const std::string& nick, const std::string& password);
};

}  // namespace zt
