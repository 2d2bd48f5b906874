#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "graphics/chat/messaging/ConversationList.h"
#include "graphics/chat/messaging/MessagingView.h"
#include "graphics/screen/Screen.h"
#include "platform/loop/Owner.h"

namespace zt {

class DragableObject;
class PrivateMessages;

/// The messaging screen: the conversation list, the new-conversation list,
/// the player search's results and the conversation with one partner, four
/// views on one clip. It has its own endpoint (aliases "FalatrixScreen" and
/// "MessageScreen") and stores and counts the messages it shows itself; the
/// messaging service leaves those to it.
///
/// Its concerns are spread over files: the lists here, the conversation in
/// FalatrixScreenChat.cpp, the search and the friend filter in
/// FalatrixScreenSearch.cpp, the emoji panel in FalatrixScreenEmoji.cpp.
class FalatrixScreen : public Screen, public MessagingView {
  public:
    enum class Layout { Portrait, Landscape, TallPortrait };
    /// The sizes of a layout, in design units.
    struct Metrics {
        double listH, bubbleArea, widestBubble, keyboardLift, scrollH;
        size_t locationCut;
        int listFrame, chatFrame;
    };
    /// One row of a list view.
    struct Row {
        std::string nick;
        bool isOnline = false;
        bool isFriend = false;
        double lastMsgTime = 0;
        pf::MovieClipPtr clip;
    };

    static constexpr double ROW_GAP = 2;
    /// Air between two bubbles.
    static constexpr double NOT_FRIEND_ROOM = 180;
    static constexpr int EMOJIS_PER_PAGE = 25;
    static constexpr size_t MAX_MESSAGE = 250;

    FalatrixScreen();
    ~FalatrixScreen() override;
    std::string typeName() const override { return "FalatrixScreen"; }

    /// Opens the screen over the active screen; null before a sign-in.
    static std::shared_ptr<FalatrixScreen> open();
    /// Opens the screen on the conversation with the nick (the player card's "send message").
    static std::shared_ptr<FalatrixScreen> openConversation(const std::string& nick);
    /// Opens the screen over that screen, on the nick's conversation (empty: the list); null before a
    /// sign-in.
    static std::shared_ptr<FalatrixScreen> openOver(Screen& over, const std::string& nick);

    static Layout layoutNow();
    static const Metrics& metrics(Layout layout);
    const Metrics& metrics() const { return metrics(layout_); }
    /// The conversation's time label: the local hours and minutes, "HH:MM", whatever the day.
    static std::string formatTime(int64_t ms);
    /// The text of a day bar for the moment in the locale ("_pt_BR" ...).
    static std::string dayBarText(int64_t ms, const std::string& locale);

    // ------------------------------------------------------------ Screen
    void init() override;
    void reinit() override;
    void deInit() override;
    void goBack() override;
    bool hasClassAvailableForInvocation(const std::string& className) const override;
    const pf::MethodTable& methodTable() const override;

    // ------------------------------------------------------------ MessagingView
    bool takesMessageFrom(const std::string& user) const override;
    void onConfirmedFriend(const std::string& nick) override;

    // ------------------------------------------------------------ called by the server
    void onPrivateMessage(const std::string& sender, const std::string& text, double time);
    void onUserOnline(const std::string& nick);
    void onUserOffline(const std::string& nick);
    void onUserLocationChange(const std::string& nick, const std::string& location);
    void getFalatrixFriendsLocation(const pf::Value& answer);
    void onRemoveFriend(const std::string& nick);
    void anonymousMessage(const std::string& text);

    // ------------------------------------------------------------ the lists
    void initChatList(bool loading);
    void onGotFriends(const pf::Value& answer);
    void populateFriendList(const std::vector<std::string>& nicks, bool online, bool isFriend = true,
                            bool reorder = true);
    void setUsersLocation();
    void backToChatList();
    void reopenHomeMenu();
    /// The back arrows.
    void onClose();

    // ------------------------------------------------------------ the conversation
    void initChatWith(const std::string& nick);
    void sendMsg(const std::string& text, bool mine, const std::string& timeLabel, bool scroll = true,
                 bool system = false);
    void onSendMsg();
    void onMsgOK(const pf::Value& answer);
    void saveMsg(const std::string& text, bool mine, const std::string& sender = "");
    void resetChat();
    void addDayBar(int64_t ms);
    void toggleMenu();
    void closeMenu();
    void onSilence();
    void onClearConversation();
    void onBlock();
    void onUnblock();
    void onAddFriendBar();
    void showProfile();
    /// The scroll height of the open conversation.
    double getDrag() const;

    // ------------------------------------------------------------ search and filter
    void showFriendsNewChatList();
    void filterSearch(const std::string& text);
    void doSearch();
    void onGetSearch(const pf::Value& answer);

    // ------------------------------------------------------------ the emoji panel
    void openEmojiPanel();
    void hideEmojiPanel();
    void updateEmojiPanel();
    void updateEmojis();
    void sendEmoji(int id);
    bool emojiPanelShown() const;

    // ------------------------------------------------------------ state (read by the service and the tests)
    std::string chatWith;
    bool isOnChatList = false, isAtNewChat = false, isAtSearch = false, isAtChat = false;
    std::vector<std::string> searchOnline, searchOffline;
    std::vector<std::shared_ptr<Row>> appendedUsers;
    std::map<std::string, std::shared_ptr<Row>> usersMap;
    std::map<std::string, std::string> keysLocation;
    std::vector<std::string> chatText;
    bool isFriend = false, isOnline = false, isBlocked = false;
    double offsetChatY = 0;
    std::string emojiToSend;
    bool keyboard_active = false;
    std::vector<int> navigationEmojis;
    int emojiPage = 0;

    const ConversationList& lists() const { return *lists_; }
    PrivateMessages& messages() { return *messages_; }
    pf::MovieClipPtr clip() const { return clip_; }
    /// The rows' or bubbles' container of the view on show.
    std::shared_ptr<pf::Sprite> container() const;
    pf::MovieClipPtr emojiPanel() const { return emojiPanel_; }
    /// The clip's child at a "/"-separated path.
    pf::DisplayObjectPtr part(const std::string& path) const;
    pf::TextFieldPtr field(const std::string& path) const;

  private:
    void setUp();
    void gotoFrame(bool chat);
    void newListPanel();
    void newChatPanel();
    void wireSearch(bool newChatList);
    void showEmptyOrRows();
    void setTitle(const std::string& key);
    void applyLocation(Row& row);
    void setPresence(const std::string& nick, bool online);
    void setRowText(Row& row);
    void layRowNick(pf::MovieClip& row);
    void checkUserMessages();
    void checkNotificationOnOpenMsg();
    void setBlockItem(bool blocked);
    void setSilenceItem();
    void setHeaderPresence();
    void placeInChat(const pf::DisplayObjectPtr& item, double height, bool centred, bool scroll);
    void onKeyboardUp();
    void enableBanner(bool on);
    std::string me() const;
    int64_t now() const;

    Layout layout_ = Layout::Portrait;
    pf::MovieClipPtr clip_;
    std::unique_ptr<PrivateMessages> messages_;
    std::unique_ptr<ConversationList> lists_;
    std::unique_ptr<DragableObject> listDrag_, chatDrag_;
    pf::MovieClipPtr emojiPanel_;
    int64_t lastDayBar_ = 0;
    double rowsBottom_ = 0;
    double barRestY_ = 0, areaRestY_ = 0;
    /// The view gives its field the focus as it opens (no soft keyboard follows).
    bool focusingOnOpen_ = false;
    /// Taps of the view on show; cancelled when the view changes.
    pf::Owner viewWires_;
    pf::Owner emojiWires_;
    pf::Owner keyboardMoves_;
};

}  // namespace zt
