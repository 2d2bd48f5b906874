/*
 * Builds the feed link and the game-request data, and gives the network operations a base that
 * logs or does nothing. The non-virtual methods prepare their data and then call a virtual one, so
 * a derived wrapper replaces only the last step. A recorded incoming request, held in static
 * fields, takes the place of the user's own ids in both the link and the request data. Callbacks
 * given to the base operations are not called, so a caller must not depend on an answer from them.
 */
#include "extension/FacebookExtension.h"

#include <nlohmann/json.hpp>

#include "extension/AnalyticsExtension.h"
#include "extension/ExtensionManager.h"
#include "game/DIVUUser.h"
#include "utils/AppShell.h"
#include "utils/ResourceBundle.h"
#include "utils/ScreenServices.h"

namespace zt {

// These statics are shared by all instances. A non-empty gameRequestFriendFacebookId is what marks
// an incoming request; the numeric id alone does not.
std::string FacebookExtension::gameRequestFriendNick;
int FacebookExtension::gameRequestFriendId = -1;
std::string FacebookExtension::gameRequestFriendFacebookId;
std::string FacebookExtension::gameRequestScheduledDate;

namespace {
std::string facebookLower(std::string s) {
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which bytes of non-ASCII text can have.
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
// A text equal to NO_HAVS counts as absent, just like an empty one.
bool usable(const std::string& v) {
    return !v.empty() && v != ResourceBundle::NO_HAVS;
}
std::string ownAlias() {
    auto u = DIVUUser::getInstance();
    return u ? u->alias : std::string();
}
int ownId() {
    auto u = DIVUUser::getInstance();
    try {
        // std::stoi throws on a text without a leading number or out of range for int, and both
        // end as -1, the same value as for no user.
        return u ? std::stoi(u->id) : -1;
    } catch (...) {
        return -1;
    }
}
std::string ownFacebookId() {
    return ScreenServices::ask(ScreenServices::hooks().facebookID, std::string());
}
}  // namespace

// One changeable object for the process; a new canvas page or icon is used from the next link or
// post on.
FacebookExtension::Settings& FacebookExtension::settings() {
    static Settings s;
    return s;
}

FacebookExtension::FacebookExtension() {
    const std::string edition = AppShell::getAppGameType();
    bool proGame = false;
    // The comparison comes first and |= collects it, so one match anywhere in the list is enough.
    for (const auto& p : ResourceBundle::getConfList("pro_games")) proGame |= p == edition;
    bool single = ScreenServices::ask(ScreenServices::hooks().isSingle, false);
    if (single || proGame) {
        // Only a single or pro edition looks for its own id. For "hearts" in pro_games,
        // "facebook_app_id_hearts" is tried first, and "facebook_app_id" is read if that is not
        // usable.
        appId_ = ResourceBundle::getConf("facebook_app_id_" + edition);
        if (!usable(appId_)) appId_ = ResourceBundle::getConf("facebook_app_id");
    } else {
        appId_ = ResourceBundle::getConf("facebook_app_id");
    }
    ExtensionManager::log("FacebookExtension application id: " + appId_);
}

void FacebookExtension::login(LoginCallback cb) {
    // Stored before connect(), so that an override can call it at once. A second login replaces a
    // pending callback without calling it.
    callback = std::move(cb);
    connect();
}
void FacebookExtension::logout() {
    ExtensionManager::log("FacebookExtension.logout()");
}
void FacebookExtension::getUserId(std::function<void(const std::string&)>) {
    ExtensionManager::log("FacebookExtension.getUserId()");
}
// The empty text stands for no token in the base.
std::string FacebookExtension::getAccessToken() {
    ExtensionManager::log("FacebookExtension.getAccessToken()");
    return {};
}
void FacebookExtension::getFacebookUser(const std::string&,
                                        std::function<void(const pf::Value&, const pf::Value&)>) {
    ExtensionManager::log("FacebookExtension.getFacebookUser()");
}

// Without an incoming request, user 7 with alias "Ana", Facebook id "55", game "Hearts" and room
// "A" gives "?feed=true&userId=7&gameType=hearts&roomType=A&friendNick=Ana&friendFbId=55" after
// the canvas page. An incoming request changes userId and friendFbId together, while friendNick
// stays the own alias.
std::string FacebookExtension::feedLink(const std::string& gameType, const std::string& roomType) {
    bool incoming = !gameRequestFriendFacebookId.empty();
    std::string userId = incoming ? std::to_string(gameRequestFriendId) : std::to_string(ownId());
    std::string fbId = incoming ? gameRequestFriendFacebookId : ownFacebookId();
    return settings().canvasPage + "?feed=true&userId=" + userId + "&gameType=" + facebookLower(gameType) +
           "&roomType=" + roomType + "&friendNick=" + ownAlias() + "&friendFbId=" + fbId;
}

void FacebookExtension::shareOnFeed(const std::string& gameType, const std::string& roomType,
                                    const std::string& facebookName, Response response) {
    std::string link = feedLink(gameType, roomType);
    std::string game = ResourceBundle::get(facebookLower(gameType));
    std::string brand = ResourceBundle::getConf("brand");
    // The method is static, so it goes through the manager to reach the concrete wrapper, which
    // may be made by this very call.
    ExtensionManager::getFB().postImgOnFeed(
        ResourceBundle::get("facebookWallText", game, brand),
        ResourceBundle::get("facebookWallTitle", game, brand), settings().appIcon,
        ResourceBundle::get("facebookWallDesc", facebookName), link, std::move(response));
    // Recorded as soon as the post has been handed over, not on its response, so the event counts
    // attempts and not completed shares.
    ExtensionManager::getAnalytics().trackSocialEvent("Facebook", "Share on Feed", link, "");
}

void FacebookExtension::postImgOnFeed(const std::string&, const std::string&, const std::string&,
                                      const std::string&, const std::string&, Response, const std::string&) {
    ExtensionManager::log("FacebookExtension.postImgOnFeed()");
}
void FacebookExtension::postImg(const std::string&, const std::vector<uint8_t>&, Response) {
    ExtensionManager::log("FacebookExtension.postImg()");
}
// Unlike its neighbours, the base version does not even log.
void FacebookExtension::shareLinkContent(const std::string&, const std::string&) {}

std::string FacebookExtension::gameRequestData(const std::string& gameType, const std::string& roomType,
                                               bool installed, int userId, int tableNumber) {
    bool incoming = !gameRequestFriendFacebookId.empty();
    // An incoming request wins over the argument, and -1 means the own id. With userId 42 the
    // result is 42, but with an incoming friend id of 9 it is 9. It can still be -1 when there is
    // no user.
    int id = incoming ? gameRequestFriendId : (userId == -1 ? ownId() : userId);
    // Unlike in feedLink(), the game type keeps its case here. The JSON library escapes the texts,
    // and dump() throws if one of them is not valid UTF-8.
    nlohmann::json j{{"userId", id},
                     {"gameType", gameType},
                     {"roomType", roomType},
                     {"friendNick", ownAlias()},
                     {"friendFbId", incoming ? gameRequestFriendFacebookId : ownFacebookId()},
                     {"installedApp", installed},
                     {"tableNumber", tableNumber}};
    return j.dump();
}

// Not virtual: it fixes the form of the data, and a wrapper overrides showGameRequest() to send
// it.
void FacebookExtension::sendGameRequest(RequestCallback requestCallback, const std::string& gameType,
                                        const std::string& roomType, bool installed,
                                        const std::string& customMessage, const std::string& to, int userId,
                                        int tableNumber) {
    showGameRequest(gameRequestData(gameType, roomType, installed, userId, tableNumber), customMessage, to,
                    std::move(requestCallback));
}

// Logs under the name of the public method that leads here, and drops the callback without calling
// it.
void FacebookExtension::showGameRequest(const std::string&, const std::string&, const std::string&,
                                        RequestCallback) {
    ExtensionManager::log("FacebookExtension.sendGameRequest()");
}
void FacebookExtension::api(const std::string&, std::function<void(const pf::Value&)>) {
    ExtensionManager::log("FacebookExtension.api()");
}
void FacebookExtension::close() {
    ExtensionManager::log("FacebookExtension.close()");
}
void FacebookExtension::getFriends(std::function<void(const pf::Value&)>) {
    ExtensionManager::log("FacebookExtension.getFriends()");
}
void FacebookExtension::getOnlineFriends(std::function<void(const pf::Value&)>, bool) {
    ExtensionManager::log("FacebookExtension.getOnlineFriends()");
}
void FacebookExtension::getFriendsOrderedByName(std::function<void(const pf::Value&)>) {
    ExtensionManager::log("FacebookExtension.getFriendsOrderedByName()");
}
void FacebookExtension::postAppRequest(const std::string&, const std::string&, const std::string&,
                                       const std::string&, std::function<void(const pf::Value&)>) {
    ExtensionManager::log("FacebookExtension.postAppRequest()");
}
// An empty picture is not filtered out, so an override of postImg() must be ready for zero bytes.
void FacebookExtension::postScreenShot(const std::string& msg, Response cb) {
    auto picture = ScreenServices::ask(ScreenServices::hooks().captureStage, std::vector<uint8_t>{});
    postImg(msg, picture, std::move(cb));
}
void FacebookExtension::publishInstall() {
    ExtensionManager::log("FacebookExtension.publishInstall()");
}
void FacebookExtension::deleteObject(const std::string&, std::function<void(const pf::Value&)>) {
    ExtensionManager::log("FacebookExtension.deleteObject()");
}

}  // namespace zt
