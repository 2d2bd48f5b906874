/*
 * Answers social requests from scripted fields. Login, share, game and graph calls note what they
 * need, then post a task to the current loop that sends the result through events_. The one
 * instance is built on first use from the "social" settings and lives until reset.
 */
#include "platform/native/SocialKit.h"

#include "platform/loop/EventLoop.h"
#include "platform/native/NativeSettings.h"

namespace pf {

namespace {
std::unique_ptr<SocialKit>& socialKitSlot() {
    static std::unique_ptr<SocialKit> k;
    return k;
}
}  // namespace

SocialKit& SocialKit::instance() {
    if (!socialKitSlot()) socialKitSlot().reset(new SocialKit());
    return *socialKitSlot();
}

void SocialKit::reset() {
    // References got from instance() end here; the next instance() call reads the settings again.
    socialKitSlot().reset();
}

SocialKit::SocialKit() {
    auto j = NativeSettings::read("social");
    // The values set in the header are passed as the defaults.
    supported = NativeSettings::flag(j, "supported", supported);
    loginResult = NativeSettings::text(j, "login", loginResult);
    profile = NativeSettings::text(j, "profileId", profile);
    token = NativeSettings::text(j, "accessToken", token);
    signedRequestText = NativeSettings::text(j, "signedRequest", signedRequestText);
}

void SocialKit::login(const std::vector<std::string>& permissions) {
    lastPermissions = permissions;
    permissionsGiven = !permissions.empty();
    // Nothing is posted here, so the caller hears no answer until finishLogin.
    if (loginResult == "wait") {
        loginOpen = true;
        return;
    }
    answerLogin(loginResult);
}

void SocialKit::finishLogin(const std::string& result) {
    // Ignored unless a sign-in is open, so one "wait" gets one answer.
    if (!loginOpen) return;
    loginOpen = false;
    answerLogin(result);
}

void SocialKit::answerLogin(const std::string& result) {
    EventLoop::current().post(
        [this, result] {
            if (result == "success") {
                // Set before the event goes out, so a listener can already read profileId and
                // accessToken.
                loggedIn = true;
                events_.dispatchEvent(LOGIN_SUCCESS);
            } else if (result == "cancel") {
                events_.dispatchEvent(LOGIN_CANCEL);
            } else {
                // Any other text counts as an error. Like a cancel, it leaves loggedIn as it was.
                SocialEvent e(LOGIN_ERROR, "login failed", 190);
                events_.dispatchEvent(e);
            }
        },
        owner_);
}

void SocialKit::showLink(const std::string& url) {
    sharedLinks.push_back(url);
    // The count is taken now, not when the task runs: two links shared in a row give "post-1" and
    // "post-2".
    EventLoop::current().post(
        [this, n = sharedLinks.size()] {
            SocialEvent e(SHARE_COMPLETE);
            e.postId = "post-" + std::to_string(n);
            events_.dispatchEvent(e);
        },
        owner_);
}

void SocialKit::showPhoto(const std::string&, const std::string&, const std::vector<uint8_t>&) {
    ++photosShared;
    EventLoop::current().post([this] { events_.dispatchEvent(SHARE_COMPLETE); }, owner_);
}

void SocialKit::showGameRequest(const std::string& data, const std::string&, const std::string& to) {
    requests.push_back(data);
    lastRequestTo = to;
    std::string id = "request-" + std::to_string(++requestCount_);
    EventLoop::current().post(
        [this, id, to] {
            // The third request, sent to "42", carries "request-3|42".
            SocialEvent e(REQUEST_COMPLETE, id + "|" + to);
            events_.dispatchEvent(e);
        },
        owner_);
}

bool SocialKit::graphRequest(const std::string&, const std::string&) {
    // False means that no event will follow.
    if (!graph) return false;
    EventLoop::current().post(
        [this] {
            // The graph fields are read when the task runs, so a change made after the call still
            // counts.
            SocialEvent e(graphFails ? GRAPH_ERROR : GRAPH_COMPLETE,
                          graphFails ? "graph failed" : graphAnswer, graphFails ? 100 : 0);
            events_.dispatchEvent(e);
        },
        owner_);
    return true;
}

}  // namespace pf
