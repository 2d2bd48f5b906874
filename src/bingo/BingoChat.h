#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/value/Value.h"

namespace zt {

class AnimationPlayer;
class BingoGameScreen;
class Chat;
class DragableObject;

/// The hall's chat, shared by everyone in the hall: in landscape its own panel beside the ball
/// history (switched with it), with a text field, an emoji panel and the report button; in portrait
/// the app's chat panel, opened from the chat icon. The hall adds its own entries: each bingo won
/// with its prize, and the winners of a round.
class BingoChat {
  public:
    /// Emojis 1 to 15 are free for everyone in the hall's emoji panel.
    static constexpr int unlockedEmojis = 15;
    static constexpr int EMOJIS_PER_PAGE = 25;
    /// The emoji panel's room inside the chat panel, less the store button's strip when it shows.
    static constexpr double EMOJI_AREA_W = 290;
    static constexpr double EMOJI_AREA_H = 375;
    static constexpr double EMOJI_AREA_H_WITH_STORE = 330;
    /// The banner of another player's bingo plays at this rate on its own clock, whatever the
    /// stage's frame rate.
    static constexpr int BANNER_FPS = 30;

    explicit BingoChat(BingoGameScreen& hall);
    ~BingoChat();

    /// Made when the hall opens (the orientation decides the layout).
    void setChatContainer();
    /// A line the server relays: [sender label, message].
    void chat(const pf::Value& line);
    /// The landscape text field's line goes out.
    void chatTextSend();
    /// Landscape: the chat and the history change places.
    void changeChat();
    /// The chat placed for a view ("lobby" or "game").
    void addBingoChatToScreen(const std::string& view);
    /// A bingo in the hall; a prize given as none is left out of the line and the banner.
    void setBingoToChat(const std::string& name, std::optional<int> prize);
    void setPositionText(const std::vector<std::string>& winners, const std::vector<int>& prizes);
    void openEmojiPanel();
    void hideEmojiPanel();
    /// A tap on an emoji slot of the panel.
    void sendEmoji(int slot);
    void turnPage(int by);
    void openChatClicked();
    /// The emoji panel's store button: the item store, or the sign-in for a user not signed in.
    void goToStoreScreenItens();
    void sendFlagra();

    /// The sender's name of a label: the label up to its first ":", trimmed.
    static std::string senderName(const std::string& label);

    std::vector<std::string> userList;
    std::vector<std::string> chatText;
    bool changeToChatProfile = false;
    int emojiPage = 0;
    pf::MovieClipPtr externalEmojisPanel;
    std::shared_ptr<Chat> portraitChat;
    /// The entries of the landscape list, oldest first.
    std::vector<pf::DisplayObjectPtr> entries;
    /// The landscape list: a masked drag-scroll list over the panel's `chatContainer`.
    std::unique_ptr<DragableObject> dragObj;
    /// The landscape list's view and the widths of its bubbles.
    static constexpr double LIST_W = 259.8;
    static constexpr double LIST_H = 330;
    static constexpr double BUBBLE_LIST_W = 260;
    static constexpr double BUBBLE_MAX_W = 210;

  private:
    /// Portrait: the panel on top, at the place of the hall art's `chat` mark.
    void placePortraitChat(const pf::DisplayObjectPtr& mark);

    pf::MovieClipPtr panel() const;
    void append(const pf::DisplayObjectPtr& entry, bool own);
    void fillEmojiSlots();
    static void placeEmojiMovie(pf::MovieClip& area, const pf::MovieClipPtr& movie, bool withStoreButton);
    int emojiCount() const;
    /// Hands one of the hall's own entries to the chat of the layout.
    void appendHallEntry(const pf::DisplayObjectPtr& entry);

    BingoGameScreen& hall_;
    /// The landscape list keeps to its newest line until a finger or the wheel takes hold of it.
    bool followingNewest_ = true;
    /// Plays the banner of another player's bingo; done once the banner has played to its end.
    std::shared_ptr<AnimationPlayer> bannerPlayer_;
};

}  // namespace zt
