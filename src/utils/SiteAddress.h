#pragma once

#include <string>

namespace zt {

/// Whether a web address belongs to the platform's own site, for the calls that carry the user's
/// credentials (a bearer token, a signed-in link) and must never reach another host.
class SiteAddress {
  public:
    /// The host of an http(s) address ("https://a.b.com:8080/x" gives "a.b.com"), in lower case;
    /// empty for any other address.
    static std::string hostOf(const std::string& address);
    /// The address is http(s) on the site's host (without its "www.") or one of its subdomains.
    static bool isSite(const std::string& address);
};

}  // namespace zt
