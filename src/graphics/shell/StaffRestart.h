#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zt {

/// The staff menus' way out: the server environments they offer, and the restart that takes the
/// forced choices (environment, game server, seasonal event) to the next start — every screen
/// closed, the user signed out, the connection closed, the choices stored, the app quit.
class StaffRestart {
  public:
    /// "PROD", "DEV", "HOMO" and "LOCAL".
    static const std::vector<std::string>& environments();
    static bool isEnvironment(const std::string& entry);
    /// Forces the environment of the entry (one of `environments`) and restarts.
    static void restartOn(const std::string& environment, std::function<void()> beforeExit = {});
    /// Stores what `Entry` forces now and quits; `beforeExit` runs just before the app quits.
    static void restart(std::function<void()> beforeExit = {});
};

}  // namespace zt
