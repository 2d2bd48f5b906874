/*
 * Simulates a store's update check from settings read when the kit is created. Each service call
 * first passes requireService(), so an unavailable service shows as an exception in the caller's
 * own turn, while ordinary answers arrive later through the event loop.
 */
#include "platform/native/AppUpdateKit.h"

#include <stdexcept>

#include "platform/loop/EventLoop.h"
#include "platform/loop/Trace.h"
#include "platform/native/NativeSettings.h"

namespace pf {

namespace {
std::unique_ptr<AppUpdateKit>& appUpdateKitSlot() {
    static std::unique_ptr<AppUpdateKit> k;
    return k;
}
}  // namespace

AppUpdateKit& AppUpdateKit::instance() {
    if (!appUpdateKitSlot()) appUpdateKitSlot().reset(new AppUpdateKit());
    return *appUpdateKitSlot();
}

void AppUpdateKit::reset() {
    appUpdateKitSlot().reset();
}

AppUpdateKit::AppUpdateKit() {
    auto j = NativeSettings::read("appupdate");
    supported = NativeSettings::flag(j, "supported", supported);
    updateAvailable = NativeSettings::flag(j, "updateAvailable", updateAvailable);
    checkFails = NativeSettings::flag(j, "checkFails", checkFails);
    unavailable = NativeSettings::flag(j, "unavailable", unavailable);
}

// Called before anything is counted or posted, so a call that throws leaves the counters alone and
// its callbacks never run.
void AppUpdateKit::requireService() const {
    if (unavailable) throw std::runtime_error("the in-app update service is not available");
}

void AppUpdateKit::whenReady(std::function<void()> onReady) {
    requireService();
    EventLoop::current().post(
        [onReady = std::move(onReady)] {
            if (onReady) onReady();
        },
        owner_);
}

void AppUpdateKit::checkUpdates(std::function<void()> onUpToDate, std::function<void()> onAvailable) {
    requireService();
    ++checks;
    // Unsupported or failed, the store cannot tell: that counts as up to date.
    const bool available = supported && !checkFails && updateAvailable;
    trace(std::string("[appupdate] check: ") + (available ? "update available" : "up to date"),
          TraceLevel::Info);
    EventLoop::current().post(
        [available, onUpToDate = std::move(onUpToDate), onAvailable = std::move(onAvailable)] {
            if (available) {
                if (onAvailable) onAvailable();
            } else if (onUpToDate) {
                onUpToDate();
            }
        },
        owner_);
}

// Only counts and traces the start; no callback follows.
void AppUpdateKit::startUpdate() {
    requireService();
    ++updatesStarted;
    trace("[appupdate] update flow started", TraceLevel::Info);
}

}  // namespace pf
