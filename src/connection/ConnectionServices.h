#pragma once

#include <exception>
#include <functional>
#include <string>

namespace zt {

/// What the connection needs of services built elsewhere (device identity,
/// texts, analytics); set by the app at start-up. Every hook may be empty.
struct ConnectionServices {
    std::function<std::string()> deviceId;
    std::function<std::string()> deviceOS;
    /// The text of the message key "player" (the local user's nick).
    std::function<std::string()> playerName;
    /// The analytics wrapper's log, once the service locator exists.
    std::function<void(const std::string&)> analyticsLog;
    /// The analytics wrapper's error recording.
    std::function<void(const std::string& message)> recordError;
};

}  // namespace zt
