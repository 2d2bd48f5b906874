#pragma once

#include <functional>
#include <memory>

#include "platform/loop/Owner.h"

namespace pf {

/// The store's in-app update service stand-in ("appupdate.json": "supported", "updateAvailable",
/// "checkFails", "unavailable"). A desktop store cannot tell of updates, so by default every check
/// answers "up to date". Answers come on a later turn of the loop.
class AppUpdateKit {
  public:
    static AppUpdateKit& instance();
    static void reset();

    /// Calls onReady once the service can be used. Throws when the service is unavailable.
    void whenReady(std::function<void()> onReady);
    /// Calls exactly one of the two: onAvailable when the store has an update, else onUpToDate (also when
    /// the store cannot tell or the check fails). Throws when the service is unavailable.
    void checkUpdates(std::function<void()> onUpToDate, std::function<void()> onAvailable);
    /// Starts the store's own update flow.
    void startUpdate();

    bool supported = false;
    bool updateAvailable = false;
    bool checkFails = false;
    bool unavailable = false;

    int checks = 0;
    int updatesStarted = 0;

  private:
    AppUpdateKit();
    void requireService() const;
    Owner owner_;
};

}  // namespace pf
