/*
 * Writes vibration and keep-awake requests to the trace at detail level and remembers the last
 * keep-awake setting in one file-wide flag.
 */
#include "platform/native/DeviceKit.h"

#include <string>

#include "platform/loop/Trace.h"

namespace pf {

namespace {
bool awake = false;
}

void DeviceKit::vibrate(int ms) {
    trace("vibrate " + std::to_string(ms) + " ms", TraceLevel::Detail);
}

void DeviceKit::setKeepAwake(bool on) {
    awake = on;
    trace(std::string("keep awake ") + (on ? "on" : "off"), TraceLevel::Detail);
}

bool DeviceKit::keepAwake() {
    return awake;
}

}  // namespace pf
