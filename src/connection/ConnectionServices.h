#pragma once

#include <exception>
#include <functional>
#include <string>

namespace zt {

/// What the connection needs of the analytics service, which is built later;
/// set when the service locator exists. Every hook may be empty.
struct ConnectionServices {
    /// The analytics wrapper's log, once the service locator exists.
    std::function<void(const std::string&)> analyticsLog;
    /// The analytics wrapper's error recording.
    std::function<void(const std::string& message)> recordError;
};

}  // namespace zt
