#pragma once

#include <functional>
#include <string>

namespace zt {

/// Pages of the platform's site opened with the user signed in. Only the
/// site's own addresses (and its paths) go to the server to be signed in: a
/// full address of another host opens as it is, without the session; and a
/// signed-in page of the site goes over https whenever the site is
/// configured with it.
class SessionLinks {
  public:
    static constexpr const char* LOGED_LINK = "MobileLoginHandler.getLogedLink";

    /// An address of a web page ("http://" or "https://").
    static bool isWebAddress(const std::string& link);
    /// A full web address ("http://", "https://" or "//").
    static bool isFullAddress(const std::string& link);
    /// The link may carry the session: a path of the site or an address of the site's own host.
    static bool mayCarrySession(const std::string& link);
    /// The address over https when it is the site's and the site is configured with https.
    static std::string secure(const std::string& url);
    /// Opens the link in the device's browser: signed in through the server when it may carry the
    /// session, else as it is. An answer without a web address opens nothing.
    static void openSignedInOutside(const std::string& link);
    /// Opens a notification's link in the device's browser: the game server signs in whatever
    /// link it sent, and its answer opens as given (an empty answer opens nothing).
    static void openNotificationLink(const std::string& link);
};

}  // namespace zt
