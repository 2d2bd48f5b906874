#pragma once

#include <functional>
#include <memory>

#include "platform/loop/Owner.h"

namespace pf {
class Timer;
}

namespace zt {

class ConfigsDialog;

/// The countdown a table runs under its match options dialog: ten one-second ticks, each writing
/// the seconds left into the dialog, then the table's choice for the user.
class ConfigsCountdown {
  public:
    ConfigsCountdown();
    ~ConfigsCountdown();
    ConfigsCountdown(const ConfigsCountdown&) = delete;
    ConfigsCountdown& operator=(const ConfigsCountdown&) = delete;

    /// Starts again from ten; `onTimeout` runs after the last tick (which shows 0).
    void start(const std::shared_ptr<ConfigsDialog>& dialog, pf::OwnerRef owner,
               std::function<void()> onTimeout);
    /// Stops the ticks; safe from inside a tick or the time-out.
    void stop();
    bool running() const;

  private:
    std::unique_ptr<pf::Timer> timer_;
    // A timer stopped from its own event is let go at the next start, not under its own feet.
    std::unique_ptr<pf::Timer> stopped_;
};

}  // namespace zt
