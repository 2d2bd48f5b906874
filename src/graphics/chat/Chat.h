#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "graphics/chat/ChatSnapshotCache.h"
#include "graphics/table/TablePanels.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Point.h"
#include "platform/display/TextField.h"
#include "platform/loop/EventDispatcher.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Owner.h"
#include "platform/value/Value.h"

namespace zt {

class ChatInteractions;
class Dialog;
class DragableObject;
class RateLimiter;
class Screen;
class GameScreen;

/// The chat panel that slides in from the right wherever players talk in
/// real time: game tables, a room's table list, the stake-table screen and
/// the tournament screens. It holds the history of received lines (bubbles),
/// the input row with the send and picker buttons, the report button and the
/// user's switch that turns the chat off for the whole app. What the user
/// types or picks leaves through the owner's message method (`msgMethod`).
///
/// One panel belongs to one owner screen and goes with it. Lines that arrive
/// before the first opening wait in the panel and are added then.
///
/// The panel's concerns are spread over Chat.cpp (life cycle, sliding,
/// switch, typing), ChatSend.cpp, ChatHistory.cpp and ChatBuy.cpp.
class Chat : public TableChatPanel, public std::enable_shared_from_this<Chat> {
  public:
    static constexpr int MAX_CHARS = 250;
    static constexpr int PASTE_KEEP = 248;
    static constexpr double LIFT = 400;
    static constexpr int unlockedEmojis = 10;
    static constexpr int unlockedReactions = 2;
    static constexpr size_t MAX_ENTRIES = 30;
    /// A bound far past any honest session on what the server can make the report lists and the
    /// queues before the first opening hold; only past it do the oldest go.
    static constexpr size_t MAX_REPORT_LINES = 20000;
    static constexpr size_t MAX_QUEUED = 20000;
    static constexpr const char* CHAT_SFX = "sfx_chat.mp3";
    static constexpr const char* CLICK_SFX = "scopa_sfx_select.mp3";
    static constexpr const char* SFX_OPEN_DIALOG_STORE = "sfx-table-item-dialog.mp3";
    static constexpr const char* SFX_BUY_ITEM_STORE = "sfx-table-item-buy.mp3";

    /// A panel on a new "Chat" clip, hidden; owner may be none (then the active screen speaks for it).
    static std::shared_ptr<Chat> create(const std::shared_ptr<Screen>& parentScreen = nullptr);
    /// The panel of a table: on the table's GUI layer at its `chat` element.
    static std::shared_ptr<Chat> forTable(GameScreen& table);
    /// The panel of a lobby screen (room, stake table, tournament) on the given layer of that screen;
    /// its message method is "userSendMessage".
    static std::shared_ptr<Chat> forLobby(const std::shared_ptr<Screen>& screen,
                                          pf::DisplayObjectContainer& layer);

    pf::MovieClipPtr clip() const { return mc_; }
    /// A part of a clip by a path of child names ("bottom/sendButton"); none when a name is missing.
    static pf::DisplayObjectPtr childAt(const pf::DisplayObjectPtr& from, const std::string& path);

    // ---------------------------------------------------------------- life cycle (Chat.cpp)
    bool isOpen() const override { return open; }
    void openChat(bool isTexting = false) override;
    void closeChat() override;
    void popUp() override;
    pf::DisplayObjectPtr view() const override { return mc_; }
    void closePanels();
    void resetInitPos();
    void updateInitPosX(double x);
    /// The user's switch, for the whole app: true while the chat is off.
    static bool chatDeactivated();
    /// Lowers the lifted panel and drops the keyboard focus.
    static void resetChat();
    /// The panel lifted for the soft keyboard, or none.
    static Chat* chatMC();
    static bool KEYBOARD_ACTIVE();
    /// The object drawn into a transparent bitmap of that size, with smoothing.
    static pf::DisplayObjectPtr getBitmapFromMC(const pf::DisplayObject& obj, int width, int height);
    /// Flips the switch (a tap on `offChat` or `BottomOff`).
    void flipSwitch();
    /// A tap on the input: starts typing.
    void startTyping();
    /// The input takes the focus and its typing and key handlers.
    void focusInput();

    // ---------------------------------------------------------------- sending (ChatSend.cpp)
    void sendMsg();
    void sendPremadeMsg(const pf::MovieClipPtr& tile, int id, const std::string& textKey);
    void sendEmoji(const pf::MovieClipPtr& emoji);
    void sendReaction(const pf::MovieClipPtr& tile, const std::string& code);
    static bool hasBoughtEmoji(int id);
    bool hasBoughtQuickChat(int id) const;
    bool hasBoughtReaction(int id) const;
    std::string getPremadeMsgCode(int id) const;
    /// A quick chat's bubble text and its one emoji, in the receiver's language; none unless
    /// the trimmed line is exactly one known code.
    static std::optional<std::string> convertPremadeCodeToMsg(const std::string& code);
    std::optional<std::vector<std::string>> convertPremadeCodeToEmoji(const std::string& code) const;

    // ---------------------------------------------------------------- history (ChatHistory.cpp)
    void appendMsg(const std::string& sender, const std::string& text) override;
    void appendEmojis(const std::string& sender, const std::vector<std::string>& codes) override;
    void appendPremadeMsg(const std::string& sender, const std::string& code) override;
    void appendSystemMsg(const std::string& text) override;
    void appendMsgChatNotIngame(const std::string& sender, const std::string& text);
    /// A line of the bingo hall: the first of text, emojis and quick-chat code that is given decides
    /// the kind; with none the hall's ready-made entry is added as it is.
    void appendChatBingo(const std::optional<std::string>& text,
                         const std::optional<std::vector<std::string>>& emojis,
                         const std::optional<std::string>& premade, const std::string& sender,
                         const pf::DisplayObjectPtr& readyMade = nullptr);
    /// A line a lobby received (`onUserMessage` of rooms, stake tables, tournaments).
    void onLobbyMessage(const std::string& nick, const std::string& text) override;
    /// The entries of the list, oldest first.
    std::vector<pf::DisplayObjectPtr> entries() const;
    /// The lines waiting for the first opening.
    size_t queuedLines() const { return appendOnInit_.size() + appendBingoOnInit_.size(); }
    /// Opens the report dialog for everyone who wrote here.
    void openReport();

    // ---------------------------------------------------------------- buying (ChatBuy.cpp)
    void buyEmoji();
    void buyQuickChat();
    void buyReaction();
    void buyResult(bool bought);
    void closePreviewItem();

    // ---------------------------------------------------------------- state
    std::weak_ptr<Screen> parentScreen;
    std::string msgMethod = "onUserMessage";
    bool open = false;
    bool animating = false;
    bool inited = false;
    bool activated = false;
    pf::Point initPos;
    /// The owner gave the panel's place (`updateInitPosX`); the first opening keeps it.
    bool placedByOwner_ = false;
    std::shared_ptr<ChatInteractions> chatInteraction;
    std::shared_ptr<DragableObject> scrollPanel;
    std::vector<std::string> userList;
    std::vector<std::string> chatText;
    pf::MovieClipPtr previewItemDialog;
    pf::MovieClipPtr selectedEmoji;
    int selectedQuickChatIndex = 0;
    std::string selectedQuickChatKey;
    pf::MovieClipPtr selectedReaction;
    std::vector<int> onSaleEmojis, onSaleQuickChats, onSaleReactions;
    bool onSaleFetched = false;

    explicit Chat(pf::MovieClipPtr mc);
    ~Chat() override;

  private:
    friend class ChatInteractions;
    // Chat.cpp
    void init();
    void setupControls(bool resetFlagra);
    void applySwitch();
    /// A swipe to the right closes the open panel, one to the left opens a closed one.
    void followSwipes();
    void chooseLayout();
    void bindSwitch();
    void slide(double toX, std::function<void()> done);
    void lift();
    void lower();
    void onTextInput(pf::Event& e);
    void onPaste();
    void togglePicker();
    GameScreen* ownerTable() const;
    pf::MovieClipPtr child(const std::string& name) const;
    pf::DisplayObjectPtr part(const std::string& path) const;
    /// Whether the part takes taps.
    void setTaps(const pf::DisplayObjectPtr& obj, bool on) const;
    std::shared_ptr<pf::TextField> input() const;
    void bindTap(const pf::DisplayObjectPtr& obj, std::function<void()> fn, const std::string& key);
    void unbindTap(const std::string& key);
    // ChatSend.cpp
    Screen* speaker() const;
    void send(const std::vector<pf::Value>& args);
    void incrementChatInteractionAchievement();
    void trackChatEvent(const std::string& name,
                        const std::vector<std::pair<std::string, std::string>>& params);
    void fetchOnSale();
    void playSound(const std::string& file) const;
    // ChatHistory.cpp
    void addEntry(const pf::DisplayObjectPtr& entry, double spacing, const std::string& sender,
                  const std::string& text);
    void addBubble(const std::string& sender, const std::string& text, const std::vector<std::string>& emojis,
                   bool system);
    void rememberSender(const std::string& sender);
    /// Keeps a line for the panel's first opening.
    void queueUntilInit(std::function<void()> add);
    void keepReportLine(std::string line);
    bool mine(const std::string& sender) const;
    std::string safeLine(const std::string& what, const std::string& text) const;
    // ChatBuy.cpp
    void openPreview(const std::string& category, int id, const std::string& label);
    void buy(const std::string& category, int id);

    pf::MovieClipPtr mc_;
    std::vector<std::function<void()>> appendOnInit_;
    std::vector<std::function<void()>> appendBingoOnInit_;
    std::vector<pf::DisplayObjectPtr> entries_;
    /// The nicks and time labels of this panel's bubbles, drawn once.
    ChatSnapshotCache snapshots_;
    std::shared_ptr<RateLimiter> rateLimiter_;
    std::shared_ptr<Dialog> limitMessage_;
    struct Tap {
        std::string key;
        std::weak_ptr<pf::DisplayObject> target;
        pf::ListenerId id;
    };
    std::vector<Tap> taps_;
    std::vector<std::pair<std::string, std::string>> purchaseParams_;
    /// The coins shown when the last purchase was asked for (a running game holds the price back).
    pf::TaskHandle flagraStart_;
    bool swipeReleaseFollowed_ = false;
    pf::Owner owner_;
};

}  // namespace zt
