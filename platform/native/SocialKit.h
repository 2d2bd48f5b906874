#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/loop/EventDispatcher.h"
#include "platform/loop/Owner.h"

namespace pf {

class SocialEvent : public Event {
  public:
    SocialEvent(std::string type, std::string data = {}, int code = 0)
        : Event(std::move(type)), data(std::move(data)), errorCode(code) {}
    std::string data;
    int errorCode;
    /// The post a completed share made, when it made one.
    std::string postId;
};

/// The social network stand-in: login with permissions, the profile id and
/// access token, the share dialog, game requests, the friend finder and
/// graph requests, scripted in "social.json" ("login" "success" | "cancel" |
/// "error"; "wait" keeps the sign-in open until finishLogin), "profileId", "accessToken", "signedRequest", "graph" {path: JSON answer}).
class SocialKit {
  public:
    static constexpr const char* LOGIN_SUCCESS = "socialLoginSuccess";
    static constexpr const char* LOGIN_CANCEL = "socialLoginCancel";
    static constexpr const char* LOGIN_ERROR = "socialLoginError";
    static constexpr const char* SHARE_COMPLETE = "shareComplete";
    static constexpr const char* SHARE_CANCEL = "shareCancel";
    static constexpr const char* SHARE_ERROR = "shareError";
    static constexpr const char* REQUEST_COMPLETE = "requestComplete";
    static constexpr const char* REQUEST_CANCEL = "requestCancel";
    static constexpr const char* REQUEST_ERROR = "requestError";
    static constexpr const char* GRAPH_COMPLETE = "graphComplete";
    static constexpr const char* GRAPH_ERROR = "graphError";
    /// A link that opened the app, with its data.
    static constexpr const char* APP_LINK = "socialAppLink";

    static SocialKit& instance();
    static void reset();

    bool isSupported() const { return supported; }
    bool isLoggedIn() const { return loggedIn; }
    void enableAdvertiserIdCollection() { advertiserIdCollection = true; }
    void enableAdvertiserTracking() { advertiserTracking = true; }
    void login(const std::vector<std::string>& permissions);
    void logout() { loggedIn = false; }
    /// Ends a sign-in kept open by the "wait" script with "success", "cancel" or "error".
    void finishLogin(const std::string& result);
    /// A sign-in is open, waiting for the user.
    bool loginOpen = false;
    std::optional<std::string> profileId() const {
        return loggedIn ? std::optional<std::string>(profile) : std::nullopt;
    }
    std::optional<std::string> accessToken() const {
        return loggedIn ? std::optional<std::string>(token) : std::nullopt;
    }
    /// The signed request of the signed-in user, as the network signs it for the app.
    std::optional<std::string> signedRequest() const {
        return loggedIn ? std::optional<std::string>(signedRequestText) : std::nullopt;
    }
    bool canShowLink() const { return shareSupported; }
    bool canShowPhoto() const { return shareSupported; }
    void showLink(const std::string& url);
    void showPhoto(const std::string& hashtag, const std::string& ref, const std::vector<uint8_t>& picture);
    bool gamingSupported() const { return gaming; }
    void showGameRequest(const std::string& data, const std::string& message, const std::string& to);
    void showFriendFinder() { ++friendFinders; }
    bool graphSupported() const { return graph; }
    bool graphRequest(const std::string& path, const std::string& fields = {});
    EventDispatcher& events() { return events_; }

    bool supported = true, shareSupported = true, gaming = true, graph = true;
    bool loggedIn = false;
    bool advertiserIdCollection = false, advertiserTracking = false;
    std::string loginResult = "success";
    std::string profile = "10000000001";
    std::string token = "desktop-social-token";
    std::string signedRequestText = "desktop-signed-request";
    std::vector<std::string> lastPermissions;
    bool permissionsGiven = false;
    std::vector<std::string> sharedLinks;
    int photosShared = 0, friendFinders = 0;
    std::vector<std::string> requests;  // data texts of game requests
    std::string lastRequestTo;
    std::string graphAnswer = R"({"data":[]})";
    bool graphFails = false;

  private:
    SocialKit();
    void answerLogin(const std::string& result);
    EventDispatcher events_;
    Owner owner_;
    int requestCount_ = 0;
};

}  // namespace pf
