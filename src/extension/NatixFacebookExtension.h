/*
 * Declares a FacebookExtension that hands results which take time to a std::function given by the
 * caller, while getAccessToken returns its text directly. Sharing, game requests and graph calls
 * each have a listener owner of their own, and the wait for a user id is a private polling step.
 * The public requestCallback is shared state that outside code can replace.
 */
#pragma once

#include "extension/FacebookExtension.h"
#include "platform/loop/Owner.h"

namespace zt {

/// The social network through the platform's social SDK.
class NatixFacebookExtension : public FacebookExtension {
  public:
    // Together with USER_ID_MAX_TRIES this sets the length of the wait: 450 tries spaced 100 ms
    // apart span 45 000 ms, so changing either constant moves that limit.
    static constexpr int USER_ID_POLL_MS = 100;
    static constexpr int USER_ID_MAX_TRIES = 450;

    NatixFacebookExtension();

    void logout() override;
    void getUserId(std::function<void(const std::string&)> callback) override;
    std::string getAccessToken() override;
    void getFacebookUser(const std::string& id,
                         std::function<void(const pf::Value&, const pf::Value&)> cb) override;
    // The default for achievement is chosen by the static type of the caller's pointer, so a call
    // through FacebookExtension takes the base's default and not this one.
    void postImgOnFeed(const std::string& msg, const std::string& name, const std::string& picture,
                       const std::string& description, const std::string& link, Response onResponse,
                       const std::string& achievement = {}) override;
    void postImg(const std::string& msg, const std::vector<uint8_t>& img, Response onResponse) override;
    void shareLinkContent(const std::string& link, const std::string& msg) override;
    void api(const std::string& request, std::function<void(const pf::Value&)> callback) override;
    void getFriends(std::function<void(const pf::Value&)> callback) override;
    void getOnlineFriends(std::function<void(const pf::Value&)>, bool) override;
    void getFriendsOrderedByName(std::function<void(const pf::Value&)>) override;
    void postAppRequest(const std::string& message, const std::string& title, const std::string& data,
                        const std::string& to, std::function<void(const pf::Value&)> callback) override;
    void publishInstall() override;
    void deleteObject(const std::string& method, std::function<void(const pf::Value&)> callback) override;

    // Holds one target at a time: assigning a new function drops the earlier one.
    std::function<void(const pf::Value&)> requestCallback;

  protected:
    void connect() override;
    void showGameRequest(const std::string& data, const std::string& customMessage, const std::string& to,
                         RequestCallback requestCallback) override;

  private:
    void subscribeShareDialog();
    void feedShareStep(Response onResponse);
    void photoShareStep(const std::vector<uint8_t>& img, Response onResponse);
    void pollUserId(std::function<void(const std::string&)> callback, int tries);
    void graph(const std::string& path, const std::string& fields, std::function<void(const pf::Value&)> cb);
    pf::Owner owner_;
    // Kept apart from owner_ so that one group of listeners can be cancelled while the others
    // stay.
    pf::Owner shareListeners_;
    pf::Owner requestListeners_;
    pf::Owner graphListeners_;
};

}  // namespace zt
