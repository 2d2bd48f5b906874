#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "graphics/chat/messaging/MessagingView.h"
#include "graphics/screen/Screen.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"

namespace zt {

class DragableObject;
class PrivateMessages;
class TopMenu;

/// The one-to-one conversation of the friend list: in portrait a full screen
/// over the list, in landscape a pane beside it. It shows the stored
/// conversation with one partner, sends and receives messages while open,
/// and offers add friend, block and unblock, clearing the conversation, an
/// abuse report and the partner's player card. Its endpoint listens as
/// "MessageScreen". Its time label serves every chat bubble and conversation row.
///
/// The lifecycle and the endpoint are here; the bubbles, sending and the
/// buttons in MessageScreenView.cpp.
class MessageScreen : public Screen, public MessagingView {
  public:
    /// The label of a moment (ms since 1970): "HH:MM" on today's date, else the
    /// day and the short Brazilian month name ("5 mar.").
    static std::string formatTime(int64_t ms);
    /// The same against a given "now" (ms since 1970).
    static std::string formatTime(int64_t ms, int64_t nowMs);

    /// The first bubble's offset in the scroll area, and after a clear, by orientation.
    static double startOffset(bool landscape) { return landscape ? 80 : 218; }
    static double clearedOffset(bool landscape) { return landscape ? 80 : 186; }
    /// The visible height of the bubbles' area.
    static double scrollHeight(bool landscape) { return landscape ? 440 : 600; }
    /// What each bubble adds to the running offset less its own height.
    static constexpr double BUBBLE_OVERLAP = 62;
    /// The portrait keyboard's lift of the view.
    static constexpr double KEYBOARD_LIFT = 520;
    /// A conversation shorter than this is pushed down with the lift, its area cut by the cut.
    static constexpr double SHORT_CONTENT = 400;
    static constexpr double KEYBOARD_SCROLL_CUT = 400;

    explicit MessageScreen(std::string nick);
    ~MessageScreen() override;
    std::string typeName() const override { return "MessageScreen"; }
    std::string getAnalitycsScreenName() const override { return "MessageScreen"; }
    ScreenKind screenKind() const override { return ScreenKind::Message; }

    // ------------------------------------------------------------ Screen
    void init() override;
    void reinit() override;
    void close(bool showParent = true) override;
    void goBack() override;
    void onHandleDeactivate(pf::Event* e = nullptr) override;
    bool hasClassAvailableForInvocation(const std::string& className) const override;
    const pf::MethodTable& methodTable() const override;

    // ------------------------------------------------------------ MessagingView
    bool takesMessageFrom(const std::string& user) const override;
    void onConfirmedFriend(const std::string&) override {}

    // ------------------------------------------------------------ called by the server
    void onPrivateMessage(const std::string& sender, const std::string& text, double time);
    void onUserOnline(const std::string& nick);
    void onUserOffline(const std::string& nick);
    void onConfirmFriendAdd(const std::string& nick);
    void onTypingMessage(const std::string&, const std::string&) {}
    void onChangeMyStatus(const std::string&) {}

    // ------------------------------------------------------------ the view
    /// Takes the partner's local notifications off.
    void checkNotificationOnOpenMsg();
    /// Appends one bubble.
    void sendMsg(const std::string& text, bool mine, const std::string& timeLabel);
    /// Sends the input's text.
    void send();
    void onPlayerData(const pf::Value& answer);
    void addFriend();
    void blockUser();
    void unblockUser();
    void clearConversation();
    void report();
    void openProfile();
    void keyboardUp();
    void keyboardDown();

    std::string nick;
    bool isFriend = false;
    bool isBlocked = false;
    /// Every line shown since the view opened ("author: text"); a clear keeps them.
    std::vector<std::string> chatText;
    double offsetY = 0;
    bool keyboardRaised = false;
    /// How far the background was moved down with the portrait keyboard's lift.
    double tapAreaShift = 0;

    /// The lobby's top bar over the view.
    std::shared_ptr<TopMenu> topBar;

    pf::MovieClipPtr clip() const { return clip_; }
    pf::DisplayObjectPtr part(const std::string& path) const;
    pf::TextFieldPtr input() const;
    std::shared_ptr<pf::Sprite> content() const { return content_; }
    /// The bubbles' scroll area.
    const DragableObject* scrollArea() const { return drag_.get(); }
    /// The bubbles shown, oldest first.
    const std::vector<pf::DisplayObjectPtr>& bubbles() const { return bubbles_; }

  protected:
    void onKeyboardActivate(pf::Event* e = nullptr) override;
    void onKeyboardDeactivate(pf::Event* e = nullptr) override;

  private:
    void build();
    void history();
    void scrollToEnd();
    void wire(const pf::DisplayObjectPtr& o, std::function<void()> action);
    void setButtons();
    /// Sends a friend or block action; onDone runs only when the server agreed.
    void act(const std::string& method, std::function<void()> onAnswer);
    void show(const std::string& path, bool shown);
    void setPresence(bool online);
    std::unique_ptr<PrivateMessages> store() const;
    static std::string me();
    static int64_t now();

    pf::MovieClipPtr clip_;
    std::shared_ptr<pf::Sprite> content_;
    std::unique_ptr<DragableObject> drag_;
    std::vector<pf::DisplayObjectPtr> bubbles_;
    bool built_ = false;
    bool landscape_ = false;
    std::shared_ptr<bool> alive_;
};

}  // namespace zt
