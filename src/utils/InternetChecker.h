#pragma once

#include <optional>
#include <string>

namespace zt {

/// Asks the site's service-status page why the server cannot be reached and
/// gives the text of the reconnect banner.
class InternetChecker {
  public:
    static bool internetOk;
    static std::optional<std::string> internetMsg;

    /// Starts a status request and returns at once the text of the previous check.
    static std::string check();
    /// Applies an answer of the status page ("true;..." or "false;message").
    static void onStatusAnswer(const std::string& body);
    static void onStatusFailure();
    static void reset();
};

}  // namespace zt
