#pragma once

#include <string>

namespace zt {

/// The sign-up form's own test of an e-mail address before the server's:
/// the address pattern, one "@", a domain with a dot that neither starts nor
/// ends it, and not the guest accounts' domain nor a known incomplete one.
class EmailCheck {
  public:
    static bool isValidEmailRegex(const std::string& email);
    static bool isInvalidEmail(const std::string& email);
    /// The e-mail domain of guest accounts (a setting).
    static std::string guestDomain();
};

}  // namespace zt
