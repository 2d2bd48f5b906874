#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/value/Value.h"

namespace zt {

/// The user's notifications from the game server: fetched at most once
/// every five minutes unless forced, without the entries opened in the
/// last 30 days.
class NotificationManager {
  public:
    static constexpr int CACHE_MS = 300000;
    static constexpr int FORCED_CACHE_MS = 10;
    static constexpr int64_t VIEWED_WINDOW_MS = 2592000000LL;
    static constexpr const char* METHOD = "MobileLoginHandler.getNotifications";

    static bool forceUpdate;

    /// Calls back once per call with the filtered list (a list value; none when the answer had none).
    static void getNotifications(std::function<void(const pf::Value& notifications)> callback);
    /// True when the entry is to be shown.
    static bool filterAlreadyClickedNotifications(const std::string& notification);
    /// The wall time taken at the first use of the run.
    static int64_t referenceTime();
    static void reset();
};

}  // namespace zt
