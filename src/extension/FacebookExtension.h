#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/loop/EventDispatcher.h"
#include "platform/value/Value.h"

namespace zt {

/// The social network: the feed link and the game-request data, and
/// operations that only log in this base.
class FacebookExtension : public pf::EventDispatcher {
  public:
    using LoginCallback = std::function<void(bool success, bool userCancelled, const std::string& error)>;
    using Response = std::function<void(const pf::Value& result, const pf::Value& failure)>;
    /// A sent game request: its id and the recipients' ids joined by commas; none for cancel or error.
    struct RequestResult {
        std::string request;
        std::string to;
    };
    using RequestCallback = std::function<void(const RequestResult* result)>;

    /// The settings of the edition: the canvas page, the site's home page and the app icon.
    struct Settings {
        std::string canvasPage = "https://apps.facebook.com/zentaro/";
        std::string siteHome = "https://www.example.com/";
        std::string appIcon = "https://img.example.com/images/app-icon.png";
    };
    static Settings& settings();

    /// The user id and the signed request of the signed-in user, as the wrapper knows them (empty
    /// before a sign-in).
    std::string fbUid;
    std::string signedRequest;

    static std::string gameRequestFriendNick;
    static int gameRequestFriendId;
    static std::string gameRequestFriendFacebookId;
    static std::string gameRequestScheduledDate;

    FacebookExtension();
    ~FacebookExtension() override = default;

    virtual void login(LoginCallback callback);
    virtual void logout();
    virtual void getUserId(std::function<void(const std::string&)> callback);
    virtual std::string getAccessToken();
    virtual void getFacebookUser(const std::string& id,
                                 std::function<void(const pf::Value&, const pf::Value&)> callback);
    static void shareOnFeed(const std::string& gameType, const std::string& roomType,
                            const std::string& facebookName, Response response);
    virtual void postImgOnFeed(const std::string& msg, const std::string& name, const std::string& picture,
                               const std::string& description, const std::string& link, Response onResponse,
                               const std::string& achievement = {});
    virtual void postImg(const std::string& msg, const std::vector<uint8_t>& img, Response onResponse);
    virtual void shareLinkContent(const std::string& link, const std::string& msg);
    void sendGameRequest(RequestCallback requestCallback, const std::string& gameType,
                         const std::string& roomType, bool installed, const std::string& customMessage = {},
                         const std::string& to = {}, int userId = -1, int tableNumber = -1);
    virtual void api(const std::string& request, std::function<void(const pf::Value&)> callback);
    virtual void close();
    virtual void getFriends(std::function<void(const pf::Value&)> callback);
    virtual void getOnlineFriends(std::function<void(const pf::Value&)>, bool onlyInstalled);
    virtual void getFriendsOrderedByName(std::function<void(const pf::Value&)>);
    virtual void postAppRequest(const std::string& message, const std::string& title, const std::string& data,
                                const std::string& to, std::function<void(const pf::Value&)> callback);
    void postScreenShot(const std::string& msg, Response callback);
    virtual void publishInstall();
    virtual void deleteObject(const std::string& method, std::function<void(const pf::Value&)> callback);

    /// The feed link of the signed-in user (or of the recorded incoming request).
    static std::string feedLink(const std::string& gameType, const std::string& roomType);
    /// The game-request data as JSON text.
    static std::string gameRequestData(const std::string& gameType, const std::string& roomType,
                                       bool installed, int userId, int tableNumber);
    const std::string& applicationId() const { return appId_; }

  protected:
    virtual void showGameRequest(const std::string& data, const std::string& customMessage,
                                 const std::string& to, RequestCallback requestCallback);
    /// Connects (logs in) when needed; the base only keeps the pending function.
    virtual void connect() {}
    LoginCallback callback;
    std::string appId_;
};

}  // namespace zt
