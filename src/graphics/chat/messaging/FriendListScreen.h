#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "graphics/chat/messaging/FriendsClips.h"
#include "graphics/chat/messaging/MessagingView.h"
#include "graphics/screen/Screen.h"
#include "platform/display/MovieClip.h"

namespace zt {

class DragableObject;
class MessageScreen;
class TopMenu;

/// The user's friends, online first, each row with picture, alias, presence,
/// the conversation's last message and time, location and typing state. A
/// row opens the one-to-one conversation: beside the list in landscape (with
/// the row highlighted and a search box over the list), over it in portrait.
/// Its endpoint listens as "Falatrix" and "MessageScreen"; it passes messages
/// and presence on to the conversation it opened.
class FriendListScreen : public Screen, public MessagingView {
  public:
    /// The longest location shown whole, by orientation.
    static size_t locationCut(bool landscape) { return landscape ? 31 : 22; }
    static double firstOffset(bool landscape) { return landscape ? 0 : 35; }
    static double rowsTop(bool landscape) { return landscape ? 129 : 90; }
    /// The rows' visible height: down to the screen's bottom edge.
    static double visibleHeight(bool landscape) {
        return landscape ? 640 - 129 : FriendsClips::portraitHeight() - 90;
    }

    /// The screens of other parts the list opens; each logs until set.
    struct Road {
        /// The player search (no invitation) over the screen.
        std::function<void(Screen& over)> openPlayerSearch;
    };
    static Road& road();
    static void setRoad(Road road);

    FriendListScreen();
    ~FriendListScreen() override;
    /// A new list over the active screen; none without a signed-in user or a screen to open on.
    static std::shared_ptr<FriendListScreen> open();
    std::string typeName() const override { return "FriendListScreen"; }
    std::string getAnalitycsScreenName() const override { return "FriendListScreen"; }

    // ------------------------------------------------------------ Screen
    void init() override;
    void reinit() override;
    void goBack() override;
    bool hasClassAvailableForInvocation(const std::string& className) const override;
    const pf::MethodTable& methodTable() const override;

    // ------------------------------------------------------------ MessagingView
    bool takesMessageFrom(const std::string&) const override { return false; }
    void onConfirmedFriend(const std::string&) override {}
    bool isFriendList() const override { return true; }

    // ------------------------------------------------------------ called by the server
    void onPrivateMessage(const std::string& user, const std::string& msg, double time);
    void onUserOnline(const std::string& user);
    void onUserOffline(const std::string& user);
    void onTypingMessage(const std::string& user, const std::string& cmd);
    void onUserLocationChange(const std::string& nick, const std::string& location);
    void getFalatrixFriendsLocation(const pf::Value& locations);
    void showInviteGameNotification(const std::string& nick, const std::string& gameType,
                                    const std::string& roomType, int table);
    void onChangeMyStatus(const std::string&) {}

    // ------------------------------------------------------------ the list
    void onGotFriends(const pf::Value& answer);
    void populateFriendList(const std::vector<std::string>& aliases, bool online);
    void filterSearch(const std::string& text);
    /// Opens the conversation with the alias once the list has loaded.
    void selectFriend(const std::string& alias);
    void openConversation(const std::string& alias);
    void openUserProfile(const std::string& alias);

    std::vector<std::string> friendListOnline, friendListOffline;
    std::map<std::string, pf::MovieClipPtr> friendEntryMap;
    std::shared_ptr<MessageScreen> msgScreen;
    /// The lobby's top bar over the list.
    std::shared_ptr<TopMenu> topBar;
    pf::MovieClipPtr lastSelectedFriend;
    bool clickEnabled = true;
    std::string nick;
    bool loaded = false;

    /// The rows' container (tests and pictures).
    std::shared_ptr<pf::Sprite> container() const { return container_; }
    pf::DisplayObjectPtr part(const std::string& path) const;

  protected:
    void destroy() override;

  private:
    void initList();
    void addRow(const std::string& alias, bool online);
    void highlight(const pf::MovieClipPtr& row);
    void openMsgScreen(const std::string& alias);
    void stopLoading();
    std::string me() const;

    std::shared_ptr<pf::Sprite> container_;
    std::unique_ptr<DragableObject> drag_;
    double rowOffset_ = 0;
    bool landscape_ = false;
    bool loadingDue_ = false;
    std::shared_ptr<bool> alive_;
};

}  // namespace zt
