/*
 * Tests an address locally in steps from general to particular: pattern, single "@", dotted
 * domain, then the excluded domains from the configuration.
 */
#include "graphics/account/EmailCheck.h"

#include <regex>
#include <sstream>

#include "utils/ResourceBundle.h"

namespace zt {

bool EmailCheck::isValidEmailRegex(const std::string& email) {
    static const std::regex pattern(
        R"(^(([^<>()\[\]\\.,;:\s@"]+(\.[^<>()\[\]\\.,;:\s@"]+)*)|(".+"))@((\[[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}])|(([a-zA-Z\-0-9]+\.)+[a-zA-Z]{2,}))$)");
    return std::regex_match(email, pattern);
}

std::string EmailCheck::guestDomain() {
    return ResourceBundle::getConf("guest_mail_domain", "guest.example.com");
}

bool EmailCheck::isInvalidEmail(const std::string& email) {
    if (!isValidEmailRegex(email)) return true;
    const auto at = email.find('@');
    // The pattern allows a quoted local part holding its own "@", as in "a@b"@c.com; the second
    // search turns that down.
    if (at == std::string::npos || email.find('@', at + 1) != std::string::npos) return true;
    const std::string domain = email.substr(at + 1);
    const auto dot = domain.find('.');
    if (dot == std::string::npos || dot == 0 || dot == domain.size() - 1) return true;
    if (domain == guestDomain()) return true;
    std::stringstream list(ResourceBundle::getConf("incomplete_mail_domains"));
    std::string item;
    // Items are compared untrimmed, so in "a.com, b.com" the second item starts with a space and
    // matches no domain.
    while (std::getline(list, item, ','))
        if (!item.empty() && domain == item) return true;
    return false;
}

}  // namespace zt
