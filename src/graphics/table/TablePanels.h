#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"

namespace zt {

class GameScreen;
class Screen;

/// The table's chat panel (what stands at the table clip's `chat`) as the
/// table uses it. The chat subsystem makes it; lines arrive before it is
/// ready and wait in it.
class TableChatPanel {
  public:
    virtual ~TableChatPanel() = default;
    virtual bool isOpen() const = 0;
    /// Slides the panel open, focusing the input when texting.
    virtual void openChat(bool isTexting = false) = 0;
    /// Closes the panel and resets it; it then calls setChatAndEmojiIcon on the table's chat.
    virtual void closeChat() = 0;
    /// Brings the panel to the front of its parent.
    virtual void popUp() = 0;
    /// The panel's own display object, for a screen that moves it elsewhere; none when it has no view.
    virtual pf::DisplayObjectPtr view() const { return nullptr; }
    virtual void appendMsg(const std::string& user, const std::string& text) = 0;
    virtual void appendEmojis(const std::string& user, const std::vector<std::string>& codes) = 0;
    /// A quick chat: its text and its emojis.
    virtual void appendPremadeMsg(const std::string& user, const std::string& code) = 0;
    virtual void appendSystemMsg(const std::string& text) = 0;
    /// A line a lobby screen received (a room's, a stake table's or a tournament's `onUserMessage`);
    /// the panel tells a text from emojis and quick chats.
    virtual void onLobbyMessage(const std::string& user, const std::string& text) { appendMsg(user, text); }
};

/// The picker of emojis, quick chats and reactions opened by the emoji icon.
class TableChatPicker {
  public:
    virtual ~TableChatPicker() = default;
    /// Shows the picker on its parent.
    virtual void openPanel() = 0;
    /// Removes it; it then clears the table chat's `interactions`.
    virtual void closePanel() = 0;
    /// Places it by the icon (the poker layout in landscape at poker tables).
    virtual void setPanelPosition(const pf::DisplayObjectPtr& icon, bool pokerLandscape) = 0;
};

/// What a table's chat, tools and invitations ask of the subsystems built
/// after the table framework: the chat panel and picker, the player search
/// with its invitation, the cosmetics chooser, the end-of-match screen's emoji
/// and the lobby's record of social-network ids. Each owner installs its hook where the app is put
/// together; until then every hook answers harmlessly (no panel, nothing
/// opened, nothing recorded) and the table goes on without it.
class TablePanels {
  public:
    struct Hooks {
        /// The chat panel of the table (its clip's `chat` child), or none.
        std::function<std::shared_ptr<TableChatPanel>(GameScreen& table)> chatPanel;
        /// A new picker on the table's GUI layer for its chat panel, or none.
        std::function<std::shared_ptr<TableChatPicker>(GameScreen& table,
                                                       const std::shared_ptr<TableChatPanel>& panel)>
            chatPicker;
        /// The chat panel of a lobby screen (a room's table list, the stake tables, a tournament) on the
        /// layer, sending by the screen's "userSendMessage"; none when the app has no chat.
        std::function<std::shared_ptr<TableChatPanel>(Screen& screen, pf::DisplayObjectContainer& layer)>
            lobbyChatPanel;
        /// The player search, the one seam for both roads to it: the share dialog's (invite set,
        /// with the seat, none for a dialog without one, and the invitation link) and the side
        /// menu's (invite set outside training, ranked-pro and tournament rooms, no seat, no
        /// link). The caller puts the answer on its layer.
        std::function<pf::DisplayObjectPtr(GameScreen& table, bool invite, const std::string& seat,
                                           const std::string& link)>
            playerSearch;
        /// The deck, table and domino-set chooser inside the game, anchored to the icon; the
        /// table puts the answer on its GUI layer. Left empty until a chooser is installed: the
        /// table then offers no icon for it, rather than one that does nothing.
        std::function<pf::DisplayObjectPtr(GameScreen& table, const pf::DisplayObjectPtr& icon)>
            itemSelection;
        /// Floats an emoji over the seat's player on the end-of-match screen.
        std::function<void(Screen& finalScreen, const std::string& code, const std::string& seat)>
            showEmojiFinalScreen;
        /// Records a player's social-network id in the lobby's shared map.
        std::function<void(const std::string& nick, const std::string& fbId)> rememberFacebookId;
    };

    static Hooks& hooks();
    /// Installs the hooks; empty members take their defaults.
    static void set(Hooks hooks);
    /// Back to the defaults (tests, and a fresh start).
    static void reset();
    static Hooks defaults();
};

}  // namespace zt
