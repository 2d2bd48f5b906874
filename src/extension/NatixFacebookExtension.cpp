/*
 * Connects login, sharing, game requests and graph queries to the social kit, whose answers come
 * back as events. Login results go through one shared callback member: a method that needs a login
 * stores its next step there and calls connect(), which runs it at once for a logged-in user or
 * else leaves it to the login listeners set by the constructor. Share, request and graph listeners
 * have owners of their own, so each group can be cancelled and registered afresh without touching
 * the login listeners.
 */
#include "extension/NatixFacebookExtension.h"

#include "connection/DIVUSharedController.h"
#include "extension/ExtensionManager.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Trace.h"
#include "platform/native/SocialKit.h"
#include "utils/AppShell.h"
#include "utils/JSONUtil.h"
#include "utils/ScreenServices.h"

namespace zt {

namespace {
pf::SocialKit& facebookKit() {
    return pf::SocialKit::instance();
}
}  // namespace

// On an unsupported platform nothing is subscribed. The values given to callback are success,
// cancelled and an error text, in that order.
NatixFacebookExtension::NatixFacebookExtension() {
    if (!facebookKit().isSupported()) return;
    facebookKit().enableAdvertiserIdCollection();
    facebookKit().enableAdvertiserTracking();
    auto& ev = facebookKit().events();
    ev.on<pf::SocialEvent>(
        pf::SocialKit::APP_LINK,
        [](pf::SocialEvent& e) {
            pf::trace("NatixFacebookExtension app link " + e.data, pf::TraceLevel::Detail);
        },
        owner_);
    ev.addEventListener(
        pf::SocialKit::LOGIN_SUCCESS,
        [this](pf::Event&) {
            // Both fields are filled before callback runs, so it can read them. A missing id or
            // request becomes an empty string.
            fbUid = facebookKit().profileId().value_or("");
            signedRequest = facebookKit().signedRequest().value_or("");
            if (callback) callback(true, false, "");
        },
        owner_);
    ev.addEventListener(
        pf::SocialKit::LOGIN_CANCEL,
        [this](pf::Event&) {
            if (callback) callback(false, true, "");
        },
        owner_);
    ev.on<pf::SocialEvent>(
        pf::SocialKit::LOGIN_ERROR,
        [this](pf::SocialEvent& e) {
            ExtensionManager::log("NatixFacebookExtension login error " + std::to_string(e.errorCode) + " " +
                                  e.data);
            if (callback) callback(false, false, e.data);
        },
        owner_);
    subscribeShareDialog();
}

// The first outcome cancels the whole group, so a further dialog needs a new subscription, which
// shareLinkContent() makes. Cancelling at the start keeps repeated calls from piling up listeners
// that would log one outcome several times.
void NatixFacebookExtension::subscribeShareDialog() {
    shareListeners_.cancelAll();
    auto outcome = [this](pf::Event& e) {
        ScreenServices::run(ScreenServices::hooks().removeSimpleLoading);
        const auto* outcome = dynamic_cast<const pf::SocialEvent*>(&e);
        std::string line = "NatixFacebookExtension share dialog " + e.type() +
                           ", error: " + (outcome && e.type() == pf::SocialKit::SHARE_ERROR ? outcome->data : "");
        if (outcome && !outcome->postId.empty()) line += ", post id: " + outcome->postId;
        ExtensionManager::log(line);
        shareListeners_.cancelAll();
    };
    for (const char* t :
         {pf::SocialKit::SHARE_COMPLETE, pf::SocialKit::SHARE_CANCEL, pf::SocialKit::SHARE_ERROR})
        facebookKit().events().addEventListener(t, outcome, shareListeners_);
}

void NatixFacebookExtension::connect() {
    if (!facebookKit().isSupported()) return;
    if (facebookKit().isLoggedIn()) {
        fbUid = facebookKit().profileId().value_or("");
        signedRequest = facebookKit().signedRequest().value_or("");
        // No login is started on this path, so no login event will run callback. It is moved out
        // and cleared before the call, so it runs once and may itself store a new callback or call
        // connect() again.
        auto cb = std::move(callback);
        callback = nullptr;
        if (cb) cb(true, false, "");
        return;
    }
    std::string edition = AppShell::getAppGameType();
    // The permissions depend on the edition: scopa asks for gaming_profile and email, conquian and
    // solitaire pass an empty list, and the rest ask for public_profile and email.
    if (edition == "scopa")
        facebookKit().login({"gaming_profile", "email"});
    else if (edition == "conquian" || edition == "solitaire")
        facebookKit().login({});
    else
        facebookKit().login({"public_profile", "email"});
}

void NatixFacebookExtension::logout() {
    facebookKit().logout();
}

void NatixFacebookExtension::getUserId(std::function<void(const std::string&)> cb) {
    pollUserId(std::move(cb), 0);
}

// Looks for the id now and then again after each USER_ID_POLL_MS. The last look is at tries equal
// to USER_ID_MAX_TRIES: a limit of 3 would give looks at 0, 1, 2 and 3, four in all. After that
// polling ends without calling cb. cb must not be empty, as calling an empty std::function throws.
void NatixFacebookExtension::pollUserId(std::function<void(const std::string&)> cb, int tries) {
    if (auto id = facebookKit().profileId()) {
        cb(*id);
        return;
    }
    if (tries + 1 > USER_ID_MAX_TRIES) return;
    pf::EventLoop::current().schedule(
        USER_ID_POLL_MS, [this, cb, tries] { pollUserId(cb, tries + 1); }, owner_);
}

std::string NatixFacebookExtension::getAccessToken() {
    // Only the presence of the token is logged, not its text. An unsupported platform and a
    // missing token both give an empty string.
    auto t = facebookKit().isSupported() ? facebookKit().accessToken() : std::nullopt;
    ExtensionManager::log(std::string("NatixFacebookExtension.getAccessToken(), token present: ") +
                          (t ? "yes" : "no"));
    return t.value_or("");
}

void NatixFacebookExtension::getFacebookUser(const std::string&,
                                             std::function<void(const pf::Value&, const pf::Value&)> cb) {
    auto id = facebookKit().profileId();
    if (cb) cb(id ? pf::Value(*id) : pf::Value::null(), pf::Value::null());
}

void NatixFacebookExtension::postImgOnFeed(const std::string& msg, const std::string& name,
                                           const std::string& picture, const std::string& description,
                                           const std::string& link, Response onResponse,
                                           const std::string& achievement) {
    ExtensionManager::log("NatixFacebookExtension.postImgOnFeed " + msg + " " + name + " " + picture + " " +
                          description + " " + link + " " + achievement);
    if (facebookKit().isLoggedIn()) {
        feedShareStep(std::move(onResponse));
        return;
    }
    // This step runs after any login result and asks isLoggedIn() again, so a cancelled or failed
    // login leads to onResponse instead of the dialog.
    callback = [this, onResponse](bool, bool, const std::string&) { feedShareStep(onResponse); };
    connect();
}

void NatixFacebookExtension::feedShareStep(Response onResponse) {
    if (facebookKit().isLoggedIn()) {
        facebookKit().showLink(settings().siteHome);
        return;
    }
    if (onResponse) onResponse(pf::Value::null(), pf::Value::null());
}

void NatixFacebookExtension::postImg(const std::string& msg, const std::vector<uint8_t>& img,
                                     Response onResponse) {
    ExtensionManager::log("NatixFacebookExtension.postImg " + msg);
    if (facebookKit().isLoggedIn()) {
        photoShareStep(img, std::move(onResponse));
        return;
    }
    // img is captured by value because the login may end after this method has returned, when a
    // reference to the caller's bytes would dangle.
    callback = [this, img, onResponse](bool, bool, const std::string&) {
        photoShareStep(img, onResponse);
        callback = nullptr;
    };
    connect();
}

// onResponse runs as soon as showPhoto() returns and carries two nulls, so it does not tell how
// the dialog ended. When the dialog cannot be shown, it is not called.
void NatixFacebookExtension::photoShareStep(const std::vector<uint8_t>& img, Response onResponse) {
    if (!facebookKit().canShowPhoto()) {
        ExtensionManager::log("Cannot open share photo dialog");
        return;
    }
    facebookKit().showPhoto("#zentaro", settings().siteHome, img);
    if (onResponse) onResponse(pf::Value::null(), pf::Value::null());
}

void NatixFacebookExtension::shareLinkContent(const std::string& link, const std::string&) {
    if (!facebookKit().canShowLink()) {
        ExtensionManager::log("Cannot open share link dialog");
        return;
    }
    // Subscribing comes before showLink(), so an outcome raised during that call is not missed.
    subscribeShareDialog();
    facebookKit().showLink(link);
}

void NatixFacebookExtension::showGameRequest(const std::string& data, const std::string& customMessage,
                                             const std::string& to, RequestCallback cb) {
    if (!facebookKit().gamingSupported()) {
        ExtensionManager::log("Cannot open gameRequest dialog");
        return;
    }
    // Listeners of an unfinished earlier request go first; otherwise its cb would also receive
    // this request's outcome.
    requestListeners_.cancelAll();
    auto& ev = facebookKit().events();
    ev.on<pf::SocialEvent>(
        pf::SocialKit::REQUEST_COMPLETE,
        [this, cb](pf::SocialEvent& e) {
            requestListeners_.cancelAll();
            ExtensionManager::log("NatixFacebookExtension game request complete " + e.data);
            RequestResult r;
            // The text before the first bar is the request and the rest is to: "77|5,8" gives "77"
            // and "5,8". Without a bar, find() returns npos, so substr() takes the whole text and
            // to stays empty.
            auto bar = e.data.find('|');
            r.request = e.data.substr(0, bar);
            r.to = bar == std::string::npos ? std::string() : e.data.substr(bar + 1);
            // cb gets a pointer to a local, valid only during the call, so a receiver that needs
            // the result later has to copy it. Cancel and error are told apart from success by a
            // null pointer.
            if (cb) cb(&r);
        },
        requestListeners_);
    for (const char* t : {pf::SocialKit::REQUEST_CANCEL, pf::SocialKit::REQUEST_ERROR})
        ev.addEventListener(
            t,
            [this, cb](pf::Event& e) {
                requestListeners_.cancelAll();
                ExtensionManager::log("NatixFacebookExtension game request " + e.type());
                if (cb) cb(nullptr);
            },
            requestListeners_);
    DIVUSharedController::log(data);
    facebookKit().showGameRequest(data, customMessage, to);
}

void NatixFacebookExtension::graph(const std::string& path, const std::string& fields,
                                   std::function<void(const pf::Value&)> cb) {
    // There is one slot for the callback, so a new query replaces the callback of an unfinished
    // one and cancels its listeners.
    requestCallback = std::move(cb);
    graphListeners_.cancelAll();
    auto& ev = facebookKit().events();
    ev.on<pf::SocialEvent>(
        pf::SocialKit::GRAPH_COMPLETE,
        [this](pf::SocialEvent& e) {
            graphListeners_.cancelAll();
            if (!requestCallback) return;
            pf::Value data;
            // A reply that is not valid JSON is passed on as plain text rather than lost.
            try {
                data = JSONUtil::parse(e.data);
            } catch (const std::exception&) {
                data = pf::Value(e.data);
            }
            requestCallback(data);
        },
        graphListeners_);
    ev.on<pf::SocialEvent>(
        pf::SocialKit::GRAPH_ERROR,
        [this](pf::SocialEvent& e) {
            ExtensionManager::log("NatixFacebookExtension graph " + e.type() + " " +
                                  std::to_string(e.errorCode) + " " + e.data);
            graphListeners_.cancelAll();
        },
        graphListeners_);
    facebookKit().graphRequest(path, fields);
}

// The leading slash is added here, so request is given without one: "me" becomes "/me".
void NatixFacebookExtension::api(const std::string& request, std::function<void(const pf::Value&)> cb) {
    graph("/" + request, "", std::move(cb));
}

void NatixFacebookExtension::getFriends(std::function<void(const pf::Value&)> cb) {
    if (facebookKit().graphSupported()) graph("/me/friends", "name", std::move(cb));
}

void NatixFacebookExtension::getOnlineFriends(std::function<void(const pf::Value&)>, bool) {
    ExtensionManager::log("NatixFacebookExtension.getOnlineFriends()");
}
void NatixFacebookExtension::getFriendsOrderedByName(std::function<void(const pf::Value&)>) {
    ExtensionManager::log("NatixFacebookExtension.getFriendsOrderedByName()");
}

void NatixFacebookExtension::postAppRequest(const std::string&, const std::string&, const std::string&,
                                            const std::string&, std::function<void(const pf::Value&)>) {
    if (facebookKit().isLoggedIn()) {
        facebookKit().showFriendFinder();
        return;
    }
    // The closure captures nothing, since facebookKit() finds the kit by itself, so it does not
    // depend on this object or on the arguments.
    callback = [](bool, bool, const std::string&) { facebookKit().showFriendFinder(); };
    connect();
}

void NatixFacebookExtension::publishInstall() {
    ExtensionManager::log("NatixFacebookExtension.publishInstall()");
}
void NatixFacebookExtension::deleteObject(const std::string&, std::function<void(const pf::Value&)>) {
    ExtensionManager::log("NatixFacebookExtension.deleteObject()");
}

}  // namespace zt
