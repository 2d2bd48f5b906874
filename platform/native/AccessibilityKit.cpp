/*
 * Keeps a single kit in a function-local slot, built on first use; reset() destroys it, so the
 * next instance() reads the "accessibility" settings again and references taken earlier must not
 * be used.
 */
#include "platform/native/AccessibilityKit.h"

#include "platform/native/NativeSettings.h"

namespace pf {

namespace {
std::unique_ptr<AccessibilityKit>& accessibilityKitSlot() {
    static std::unique_ptr<AccessibilityKit> k;
    return k;
}
}  // namespace

AccessibilityKit& AccessibilityKit::instance() {
    if (!accessibilityKitSlot()) accessibilityKitSlot().reset(new AccessibilityKit());
    return *accessibilityKitSlot();
}

void AccessibilityKit::reset() {
    accessibilityKitSlot().reset();
}

AccessibilityKit::AccessibilityKit() {
    // The member's own initialiser has already run, so its false is the fallback here.
    active = NativeSettings::flag(NativeSettings::read("accessibility"), "active", active);
}

void AccessibilityKit::updateProperties() {
    if (active) ++refreshes;
}

}  // namespace pf
