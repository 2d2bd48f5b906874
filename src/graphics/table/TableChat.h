#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/tween/Tween.h"
#include "utils/Random.h"

namespace pf {
class TextField;
}

namespace zt {

class GameScreen;
class RateLimiter;
class TableChatPanel;
class TableChatPicker;

/// The table's chat: lines, emojis, quick chats and reactions shown at the seats, flood control,
/// the bots' reactions, the chat panel and the picker (from the chat subsystem, through
/// TablePanels; the table works without them) and the chat and emoji buttons. The table owns it
/// and keeps the published names and the hooks its classes override, which forward here; the part
/// calls the hooks back on the table so that the overrides run.
class TableChat {
  public:
    explicit TableChat(GameScreen& table) : table_(table) {}
    TableChat(const TableChat&) = delete;
    TableChat& operator=(const TableChat&) = delete;

    void userMessage(const std::string& userName, const std::string& msg, const std::string& pos);
    void anonymousMessage(const std::string& msg);
    /// The sender's flood icon for 2000 ms.
    void showFloodIcon(const std::string& userName);
    void adjustBaloonTextY(pf::TextField& msg);
    /// Perhaps lets a bot react (the remote chance "BOT_REACTION_CHANCE").
    void attemptReaction(const std::vector<std::string>& oppBotReactions,
                         const std::vector<std::string>& partnerBotReactions = {});
    /// Opens the chat panel and brings it to the front, unless the problem report is open.
    void openChat();
    void openChatClicked();
    /// Both icons for chat on or off; the chat panel calls it when it closes.
    void setChatAndEmojiIcon();
    /// The emoji button's press: the picker opens, or closes when open.
    void openInteractions();
    /// Drops `interactions` while its panel may still show: the picker is kept with the table, so
    /// that its taps still work, until it closes itself.
    void forgetPicker();
    /// A picker closed: the table forgets its own picker and lets go of the closed one.
    void pickerClosed(const TableChatPicker& picker);
    /// The table's chat panel, made on first use through TablePanels; none without the chat subsystem.
    std::shared_ptr<TableChatPanel> getChatPanel();
    std::shared_ptr<TableChatPanel> appendMsgOnChat(const std::string& userName, const std::string& msg);
    std::shared_ptr<TableChatPanel> appendEmojisOnChat(const std::string& userName,
                                                       const std::vector<std::string>& emojis);
    std::shared_ptr<TableChatPanel> appendPremadeMsgOnChat(const std::string& userName,
                                                           const std::string& msg);
    /// The seat's balloon for now: "msg_waiting_" + seat before the match when the table has it.
    pf::MovieClipPtr getBallon(const std::string& pos) const;
    /// Shows a text in the seat's balloon and starts its fade (3 s, then 1 s).
    void showBallon(const pf::MovieClipPtr& ballon, const std::string& pos, const std::string& text);

    /// The open picker, or none; the chat panel also closes it and clears this.
    std::shared_ptr<TableChatPicker> interactions;
    pf::MovieClipPtr emojiIcon;
    pf::MovieClipPtr chatIcon;
    std::vector<std::string> reactionAnimationPos;
    /// The draws behind the bots' reactions (chance, seat, code): system-seeded, so a seed set here
    /// replays the same choices.
    Random reactionDraws;
    std::map<std::string, std::shared_ptr<RateLimiter>> rateLimiterPerUser;
    std::map<std::string, pf::TweenPtr> fadeAnimMap;
    std::shared_ptr<TableChatPanel> chatPanel;
    /// At most this many reaction names are kept under "lastReactionUsed", newest last.
    static constexpr size_t LAST_REACTIONS_KEPT = 50000;
    /// At most this many senders keep a flood limiter; idle ones go first.
    static constexpr size_t RATE_LIMITERS_KEPT = 32;

  private:
    void showEmojiLine(const std::string& userName, const std::string& line, const std::string& pos);
    void showQuickChat(const std::string& userName, const std::string& code, const std::string& pos);
    void showReaction(const std::string& userName, const std::string& line, const std::string& pos);
    void showTextLine(const std::string& userName, const std::string& msg, const std::string& pos);
    /// Floats one emoji up from the avatar and fades it out.
    /// The sender's limiter lets the line pass; idle limiters are forgotten on the way.
    bool floodAllows(const std::string& userName);
    void rememberReaction(const std::string& name);
    std::shared_ptr<pf::MovieClip> floodIconOf(const std::string& userName);

    GameScreen& table_;
    std::map<const pf::DisplayObject*, pf::ListenerId> ballonTaps_;
    std::map<std::string, int64_t> rateLimiterLastUse_;
    std::vector<std::shared_ptr<TableChatPicker>> forgotten_;
};

}  // namespace zt
