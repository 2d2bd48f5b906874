/*
 * Answers age-gate requests from settings read once, when the single kit is created on first use.
 * The outcome of a request is fixed at the call, but the callback runs from the event loop, so a
 * caller never gets its answer inside requestAgeRange.
 */
#include "platform/native/AgeRangeKit.h"

#include "platform/loop/EventLoop.h"
#include "platform/loop/Trace.h"
#include "platform/native/NativeSettings.h"

namespace pf {

namespace {
std::unique_ptr<AgeRangeKit>& ageRangeKitSlot() {
    static std::unique_ptr<AgeRangeKit> k;
    return k;
}
}  // namespace

AgeRangeKit& AgeRangeKit::instance() {
    if (!ageRangeKitSlot()) ageRangeKitSlot().reset(new AgeRangeKit());
    return *ageRangeKitSlot();
}

void AgeRangeKit::reset() {
    ageRangeKitSlot().reset();
}

AgeRangeKit::AgeRangeKit() {
    auto j = NativeSettings::read("agerange");
    supported = NativeSettings::flag(j, "supported", supported);
    fails = NativeSettings::flag(j, "fails", fails);
    status = NativeSettings::text(j, "status", status);
    errorText = NativeSettings::text(j, "errorText", errorText);
}

void AgeRangeKit::requestAgeRange(const std::vector<int>& ageGates,
                                  std::function<void(const std::string&)> onStatus,
                                  std::function<void(const std::string&)> onError) {
    requests.push_back(ageGates);
    // All three conditions must hold, so a request made before initialise() fails even when the
    // service is supported. The gates are recorded either way and do not influence the status. The
    // chosen text is copied into the posted call, so changing status afterwards does not alter an
    // answer on its way.
    const bool ok = supported && initialised && !fails;
    trace("[agerange] request " + std::string(ok ? "answered: " + status : "failed"), TraceLevel::Info);
    EventLoop::current().post(
        [ok, answer = ok ? status : errorText, onStatus = std::move(onStatus), onError = std::move(onError)] {
            if (ok) {
                if (onStatus) onStatus(answer);
            } else if (onError) {
                onError(answer);
            }
        },
        owner_);
}

}  // namespace pf
