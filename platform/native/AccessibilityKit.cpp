#include "platform/native/AccessibilityKit.h"

#include "platform/native/NativeSettings.h"

namespace pf {

namespace {
std::unique_ptr<AccessibilityKit>& slot() {
    static std::unique_ptr<AccessibilityKit> k;
    return k;
}
}  // namespace

AccessibilityKit& AccessibilityKit::instance() {
    if (!slot()) slot().reset(new AccessibilityKit());
    return *slot();
}

void AccessibilityKit::reset() {
    slot().reset();
}

AccessibilityKit::AccessibilityKit() {
    active = NativeSettings::flag(NativeSettings::read("accessibility"), "active", active);
}

void AccessibilityKit::updateProperties() {
    if (active) ++refreshes;
}

}  // namespace pf
