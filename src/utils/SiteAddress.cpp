/*
 * Reduces addresses to their bare host and compares it with the host of the configured site.
 * Without a configured http(s) site, isSite refuses every address.
 */
#include "utils/SiteAddress.h"

#include <algorithm>
#include <cctype>

#include "utils/ResourceBundle.h"

namespace zt {

std::string SiteAddress::hostOf(const std::string& address) {
    const auto scheme = address.find("://");
    if (scheme == std::string::npos) return "";
    const std::string prefix = address.substr(0, scheme);
    if (prefix != "http" && prefix != "https") return "";
    std::string rest = address.substr(scheme + 3);
    // Cut before looking for '@' and ':', which may also occur in a path or query.
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (const auto at = rest.rfind('@'); at != std::string::npos) rest = rest.substr(at + 1);
    rest = rest.substr(0, rest.find(':'));
    std::transform(rest.begin(), rest.end(), rest.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return rest;
}

bool SiteAddress::isSite(const std::string& address) {
    const std::string host = hostOf(address);
    std::string site = hostOf(ResourceBundle::getSite());
    if (host.empty() || site.empty()) return false;
    if (site.rfind("www.", 0) == 0) site = site.substr(4);
    // The added dot keeps the match on a label boundary: for the site "b.com", "x.b.com" passes
    // and "xb.com" does not.
    return host == site || (host.size() > site.size() &&
                            host.compare(host.size() - site.size() - 1, std::string::npos, "." + site) == 0);
}

}  // namespace zt
