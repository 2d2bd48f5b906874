/*
 * Plays the part of a push service from scripted public fields, which the constructor fills from
 * the kit's settings. Authorisation and registration requests are counted at once, while their
 * outcomes are posted to the event loop and sent through one shared dispatcher. A launch payload
 * is held back until listening is called. The single instance is built on first use, and after a
 * reset the next use reads the settings again.
 */
#include "platform/native/PushKit.h"

#include "platform/loop/EventLoop.h"
#include "platform/native/NativeSettings.h"

namespace pf {

namespace {
std::unique_ptr<PushKit>& pushKitSlot() {
    static std::unique_ptr<PushKit> k;
    return k;
}
}  // namespace

PushKit& PushKit::instance() {
    if (!pushKitSlot()) pushKitSlot().reset(new PushKit());
    return *pushKitSlot();
}

void PushKit::reset() {
    pushKitSlot().reset();
}

PushKit::PushKit() {
    auto j = NativeSettings::read("push");
    // Each field's initial value doubles as the default, so an absent or mistyped entry leaves it
    // as declared.
    supported = NativeSettings::flag(j, "supported", supported);
    setupFails = NativeSettings::flag(j, "setupFails", setupFails);
    registerFails = NativeSettings::flag(j, "registerFails", registerFails);
    grant = NativeSettings::flag(j, "grant", grant);
    token = NativeSettings::text(j, "token", token);
    std::string a = NativeSettings::text(j, "authorisation", "notDetermined");
    // Unrecognised text ends up as NOT_DETERMINED, the one state in which a request gets an
    // answer.
    authorisation = a == "authorised"      ? Authorisation::AUTHORISED
                    : a == "denied"        ? Authorisation::DENIED
                    : a == "shouldExplain" ? Authorisation::SHOULD_EXPLAIN
                                           : Authorisation::NOT_DETERMINED;
}

bool PushKit::setup(const Description& d) {
    description = d;
    return !setupFails;
}

void PushKit::requestAuthorisation() {
    ++authorisationRequests;
    // Once a decision exists the request is still counted, but no event follows.
    if (authorisation != Authorisation::NOT_DETERMINED) return;
    EventLoop::current().post(
        [this] {
            authorisation = grant ? Authorisation::AUTHORISED : Authorisation::DENIED;
            events_.dispatchEvent(AUTHORISATION_CHANGED);
        },
        owner_);
}

void PushKit::registerDevice() {
    ++registrations;
    // Listeners hear this before the call returns; success or failure comes on a later turn and
    // uses the values of registerFails and token at that time.
    events_.dispatchEvent(REGISTER_STARTED);
    EventLoop::current().post(
        [this] {
            if (registerFails) {
                PushEvent e(REGISTER_FAILED, "SERVICE_NOT_AVAILABLE");
                events_.dispatchEvent(e);
                return;
            }
            PushEvent e(REGISTER_SUCCESS, token);
            events_.dispatchEvent(e);
        },
        owner_);
}

void PushKit::setTags(const std::map<std::string, std::string>& t) {
    // Merges into the existing tags: a repeated key takes the new value and keys not named here
    // stay.
    for (const auto& [k, v] : t) tags[k] = v;
}

void PushKit::deliverNotification(const std::string& payload, bool startedApp) {
    EventLoop::current().post(
        [this, payload, startedApp] {
            PushEvent e(NOTIFICATION_SELECTED, payload, startedApp ? "inactive" : "active", startedApp);
            events_.dispatchEvent(e);
        },
        owner_);
}

void PushKit::listening() {
    if (launchPayload_.empty()) return;
    std::string p = std::move(launchPayload_);
    // A moved-from string has no guaranteed content, so it is cleared explicitly; a second call
    // then finds nothing to deliver.
    launchPayload_.clear();
    deliverNotification(p, true);
}

}  // namespace pf
