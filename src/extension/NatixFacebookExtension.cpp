#include "extension/NatixFacebookExtension.h"

#include "connection/DIVUSharedController.h"
#include "extension/ExtensionManager.h"
#include "platform/loop/EventLoop.h"
#include "platform/native/SocialKit.h"
#include "utils/AppShell.h"
#include "utils/JSONUtil.h"
#include "utils/ScreenServices.h"

namespace zt {

namespace {
pf::SocialKit& kit() {
    return pf::SocialKit::instance();
}
}  // namespace

NatixFacebookExtension::NatixFacebookExtension() {
    if (!kit().isSupported()) return;
    auto& ev = kit().events();
    ev.addEventListener(
        pf::SocialKit::LOGIN_SUCCESS,
        [this](pf::Event&) {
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

void NatixFacebookExtension::subscribeShareDialog() {
    shareListeners_.cancelAll();
    auto outcome = [this](pf::Event& e) {
        ScreenServices::run(ScreenServices::hooks().removeSimpleLoading);
        ExtensionManager::log("NatixFacebookExtension share dialog " + e.type());
        shareListeners_.cancelAll();
    };
    for (const char* t :
         {pf::SocialKit::SHARE_COMPLETE, pf::SocialKit::SHARE_CANCEL, pf::SocialKit::SHARE_ERROR})
        kit().events().addEventListener(t, outcome, shareListeners_);
}

void NatixFacebookExtension::connect() {
    if (!kit().isSupported()) return;
    if (kit().isLoggedIn()) {
        auto cb = std::move(callback);
        callback = nullptr;
        if (cb) cb(true, false, "");
        return;
    }
    std::string edition = AppShell::getAppGameType();
    if (edition == "scopa")
        kit().login({"gaming_profile", "email"});
    else if (edition == "conquian" || edition == "solitaire")
        kit().login({});
    else
        kit().login({"public_profile", "email"});
}

void NatixFacebookExtension::logout() {
    kit().logout();
}

void NatixFacebookExtension::getUserId(std::function<void(const std::string&)> cb) {
    pollUserId(std::move(cb), 0);
}

void NatixFacebookExtension::pollUserId(std::function<void(const std::string&)> cb, int tries) {
    if (auto id = kit().profileId()) {
        cb(*id);
        return;
    }
    if (tries + 1 > USER_ID_MAX_TRIES) return;
    pf::EventLoop::current().schedule(
        USER_ID_POLL_MS, [this, cb, tries] { pollUserId(cb, tries + 1); }, owner_);
}

std::string NatixFacebookExtension::getAccessToken() {
    auto t = kit().isSupported() ? kit().accessToken() : std::nullopt;
    ExtensionManager::log(std::string("NatixFacebookExtension.getAccessToken(), token present: ") +
                          (t ? "yes" : "no"));
    return t.value_or("");
}

void NatixFacebookExtension::getFacebookUser(const std::string&,
                                             std::function<void(const pf::Value&, const pf::Value&)> cb) {
    auto id = kit().profileId();
    if (cb) cb(id ? pf::Value(*id) : pf::Value::null(), pf::Value::null());
}

void NatixFacebookExtension::postImgOnFeed(const std::string& msg, const std::string& name,
                                           const std::string& picture, const std::string& description,
                                           const std::string& link, Response onResponse,
                                           const std::string& achievement) {
    ExtensionManager::log("NatixFacebookExtension.postImgOnFeed " + msg + " " + name + " " + picture + " " +
                          description + " " + link + " " + achievement);
    if (kit().isLoggedIn()) {
        feedShareStep(std::move(onResponse));
        return;
    }
    callback = [this, onResponse](bool, bool, const std::string&) { feedShareStep(onResponse); };
    connect();
}

void NatixFacebookExtension::feedShareStep(Response onResponse) {
    if (kit().isLoggedIn()) {
        kit().showLink(settings().siteHome);
        return;
    }
    if (onResponse) onResponse(pf::Value::null(), pf::Value::null());
}

void NatixFacebookExtension::postImg(const std::string& msg, const std::vector<uint8_t>& img,
                                     Response onResponse) {
    ExtensionManager::log("NatixFacebookExtension.postImg " + msg);
    if (kit().isLoggedIn()) {
        photoShareStep(img, std::move(onResponse));
        return;
    }
    callback = [this, img, onResponse](bool, bool, const std::string&) {
        photoShareStep(img, onResponse);
        callback = nullptr;
    };
    connect();
}

void NatixFacebookExtension::photoShareStep(const std::vector<uint8_t>& img, Response onResponse) {
    if (!kit().canShowPhoto()) {
        ExtensionManager::log("Cannot open share photo dialog");
        return;
    }
    kit().showPhoto("#zentaro", settings().siteHome, img);
    if (onResponse) onResponse(pf::Value::null(), pf::Value::null());
}

void NatixFacebookExtension::shareLinkContent(const std::string& link, const std::string&) {
    if (!kit().canShowLink()) {
        ExtensionManager::log("Cannot open share link dialog");
        return;
    }
    subscribeShareDialog();
    kit().showLink(link);
}

void NatixFacebookExtension::showGameRequest(const std::string& data, const std::string& customMessage,
                                             const std::string& to, RequestCallback cb) {
    if (!kit().gamingSupported()) {
        ExtensionManager::log("Cannot open gameRequest dialog");
        return;
    }
    requestListeners_.cancelAll();
    auto& ev = kit().events();
    ev.on<pf::SocialEvent>(
        pf::SocialKit::REQUEST_COMPLETE,
        [this, cb](pf::SocialEvent& e) {
            requestListeners_.cancelAll();
            ExtensionManager::log("NatixFacebookExtension game request complete " + e.data);
            RequestResult r;
            auto bar = e.data.find('|');
            r.request = e.data.substr(0, bar);
            r.to = bar == std::string::npos ? std::string() : e.data.substr(bar + 1);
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
    kit().showGameRequest(data, customMessage, to);
}

void NatixFacebookExtension::graph(const std::string& path, const std::string& fields,
                                   std::function<void(const pf::Value&)> cb) {
    requestCallback = std::move(cb);
    graphListeners_.cancelAll();
    auto& ev = kit().events();
    ev.on<pf::SocialEvent>(
        pf::SocialKit::GRAPH_COMPLETE,
        [this](pf::SocialEvent& e) {
            graphListeners_.cancelAll();
            if (!requestCallback) return;
            pf::Value data;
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
    kit().graphRequest(path, fields);
}

void NatixFacebookExtension::api(const std::string& request, std::function<void(const pf::Value&)> cb) {
    graph("/" + request, "", std::move(cb));
}

void NatixFacebookExtension::getFriends(std::function<void(const pf::Value&)> cb) {
    if (kit().graphSupported()) graph("/me/friends", "name", std::move(cb));
}

void NatixFacebookExtension::getOnlineFriends(std::function<void(const pf::Value&)>, bool) {
    ExtensionManager::log("NatixFacebookExtension.getOnlineFriends()");
}
void NatixFacebookExtension::getFriendsOrderedByName(std::function<void(const pf::Value&)>) {
    ExtensionManager::log("NatixFacebookExtension.getFriendsOrderedByName()");
}

void NatixFacebookExtension::postAppRequest(const std::string&, const std::string&, const std::string&,
                                            const std::string&, std::function<void(const pf::Value&)>) {
    if (kit().isLoggedIn()) {
        kit().showFriendFinder();
        return;
    }
    callback = [](bool, bool, const std::string&) { kit().showFriendFinder(); };
    connect();
}

void NatixFacebookExtension::publishInstall() {
    ExtensionManager::log("NatixFacebookExtension.publishInstall()");
}
void NatixFacebookExtension::deleteObject(const std::string&, std::function<void(const pf::Value&)>) {
    ExtensionManager::log("NatixFacebookExtension.deleteObject()");
}

}  // namespace zt
