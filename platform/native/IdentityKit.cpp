/*
 * Answers identity sign-ins from a scripted account and result. Interactive and silent sign-in
 * differ only in the counter they raise; both go through answer(), which posts SIGNED_IN with the
 * account or ERROR with a code. The bool they return says only that an answer will be posted, not
 * that the user was signed in. Sign-out likewise posts its event.
 */
#include "platform/native/IdentityKit.h"

#include "platform/loop/EventLoop.h"
#include "platform/native/NativeSettings.h"

namespace pf {

namespace {
std::unique_ptr<IdentityKit>& identityKitSlot() {
    static std::unique_ptr<IdentityKit> k;
    return k;
}
}  // namespace

IdentityKit& IdentityKit::instance() {
    if (!identityKitSlot()) identityKitSlot().reset(new IdentityKit());
    return *identityKitSlot();
}

void IdentityKit::reset() {
    identityKitSlot().reset();
}

IdentityKit::IdentityKit() {
    auto j = NativeSettings::read("identity");
    supported = NativeSettings::flag(j, "supported", supported);
    result = NativeSettings::text(j, "result", result);
    errorCode = static_cast<int>(NativeSettings::number(j, "errorCode", errorCode));
    // Only an object is accepted as the account; fields it lacks keep their defaults, and
    // givenName and familyName are not read from it.
    if (auto a = j.find("account"); a != j.end() && a->is_object()) {
        account.id = NativeSettings::text(*a, "id", account.id);
        account.email = NativeSettings::text(*a, "email", account.email);
        account.name = NativeSettings::text(*a, "name", account.name);
        account.photoUrl = NativeSettings::text(*a, "photo", account.photoUrl);
        account.idToken = NativeSettings::text(*a, "idToken", account.idToken);
    }
}

void IdentityKit::setup(bool games, const std::string& clientId) {
    gamesOptions = games;
    serverClientId = clientId;
}

void IdentityKit::answer() {
    EventLoop::current().post(
        [this] {
            // The result is looked up when the turn runs. "cancel" forces its own code, so the
            // configured errorCode counts only for the remaining values, including unknown ones.
            if (result == "success") {
                IdentityEvent e(SIGNED_IN, account);
                events_.dispatchEvent(e);
            } else {
                int code = result == "cancel" ? 12501 : errorCode;
                IdentityEvent e(ERROR, std::nullopt, code,
                                result == "cancel" ? "sign-in cancelled" : "sign-in failed");
                events_.dispatchEvent(e);
            }
        },
        owner_);
}

bool IdentityKit::signIn() {
    // Without support nothing is counted and no event follows, so the caller must act on the false
    // return.
    if (!supported) return false;
    ++signIns;
    answer();
    return true;
}

bool IdentityKit::signInSilently() {
    if (!supported) return false;
    ++silentSignIns;
    answer();
    return true;
}

bool IdentityKit::signOut() {
    // A failed sign-out is reported by the return value alone; SIGNED_OUT is not sent.
    if (signOutFails) return false;
    EventLoop::current().post([this] { events_.dispatchEvent(SIGNED_OUT); }, owner_);
    return true;
}

}  // namespace pf
