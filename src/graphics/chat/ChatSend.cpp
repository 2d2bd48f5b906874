// Sending: typed lines, quick chats, emojis and reactions through the owner's
// message method, with who may send what, the emoji flood limit, the recent
// and "new" marks, analytics and the chat achievements.
#include <algorithm>

#include "extension/AchievementExtension.h"
#include "extension/AnalyticsExtension.h"
#include "extension/EventAnalytics.h"
#include "extension/ExtensionManager.h"
#include "game/DIVUUser.h"
#include "game/GameTraits.h"
#include "game/GameType.h"
#include "graphics/chat/Chat.h"
#include "graphics/chat/ChatInteractions.h"
#include "graphics/chat/ChatShop.h"
#include "graphics/chat/ChatText.h"
#include "graphics/screen/Screen.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/shell/Entry.h"
#include "graphics/table/GameScreen.h"
#include "graphics/table/TableSound.h"
#include "graphics/util/RateLimiter.h"
#include "platform/display/Stage.h"
#include "utils/Logger.h"
#include "utils/MobileAchievement.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

namespace zt {

using namespace pf;

namespace {

Logger& chatSendLog() {
    return Logger::getLogger("graphics::chat::Chat");
}

std::shared_ptr<DIVUUser> user() {
    return DIVUUser::getInstance();
}

// Decides the argument shape of a sent message. The test is the chatIsRoomWide trait of the
// current game, so another game with that trait is handled the same way.
bool inBingo() {
    return GameTraits::ofExactKey(GameType::getCurrentGame().value_or("")).chatIsRoomWide;
}

// The hook may give no screen, and a login screen that already has a parent is left where it is,
// so a second tap does not add it twice.
void openLogin() {
    auto login = ScreenHooks::hooks().loginScreen(true);
    Screen* active = Screen::activeScreen();
    if (login && active && !login->parentScreen()) active->addScreen(login, true);
}

/// "(hug)" without its first "(" and its first ")".
std::string bareName(std::string code) {
    if (auto at = code.find('('); at != std::string::npos) code.erase(at, 1);
    if (auto at = code.find(')'); at != std::string::npos) code.erase(at, 1);
    return code;
}

// Used for analytics ids: "/12" becomes "12", and a code without a slash comes back unchanged.
std::string withoutFirstSlash(std::string code) {
    if (auto at = code.find('/'); at != std::string::npos) code.erase(at, 1);
    return code;
}

}  // namespace

// The active screen comes first and the chat's own parent screen second; the result is null when
// there is neither. The pointer owns nothing, so it is meant for use at once and not for storing.
Screen* Chat::speaker() const {
    if (Screen* active = Screen::activeScreen()) return active;
    return parentScreen.lock().get();
}

// The send methods below all leave through here. The arguments are packed in their given order
// into one list for the method named by msgMethod, so the receiver tells them apart by position
// and the order at each call matters.
void Chat::send(const std::vector<Value>& args) {
    Screen* s = speaker();
    if (!s) {
        chatSendLog().warn("A chat line has no screen to go through: {}", msgMethod);
        return;
    }
    auto list = List::make();
    for (const auto& a : args) list->push(a);
    s->propagateMethod(msgMethod, list);
}

bool Chat::hasBoughtEmoji(int id) {
    return ChatInteractions::hasBoughtEmoji(id);
}

bool Chat::hasBoughtQuickChat(int id) const {
    return ChatInteractions::hasBoughtQuickChat(id);
}

std::optional<std::string> Chat::convertPremadeCodeToMsg(const std::string& code) {
    return ChatInteractions::convertPremadeCodeToMsg(code);
}

std::optional<std::vector<std::string>> Chat::convertPremadeCodeToEmoji(const std::string& code) const {
    return ChatInteractions::convertPremadeCodeToEmoji(code);
}

bool Chat::hasBoughtReaction(int id) const {
    return ChatInteractions::hasBoughtReaction(id);
}

std::string Chat::getPremadeMsgCode(int id) const {
    return ChatInteractions::getPremadeMsgCode(id);
}

// Draws the three lists together and then leaves them alone while onSaleFetched is true, so
// repeated sends do not ask the shop again. The send methods call this first, before a locked item
// can lead to its preview.
void Chat::fetchOnSale() {
    if (onSaleFetched) return;
    onSaleEmojis = ChatShop::onRotation("emoji");
    onSaleQuickChats = ChatShop::onRotation("quickchat");
    onSaleReactions = ChatShop::onRotation("reaction");
    onSaleFetched = true;
}

// ================================================================ typed line

void Chat::sendMsg() {
    auto u = user();
    auto tf = input();
    if (!tf) return;
    // Refused before the field is cleared, so the typed line stays in it.
    if (u && u->isUnderage) {
        Screen::showOverlay(ResourceBundle::get("chatUnderage"));
        return;
    }
    // The length is taken before trimming, so surrounding spaces count too. Exactly MAX_CHARS
    // characters still pass, and where cheats are allowed there is no limit.
    if (ChatText::length(tf->text()) > MAX_CHARS && !Entry::isCheatAllowed()) {
        Screen::showOverlay(ResourceBundle::get("chatMessageLimit"));
        return;
    }
    const std::string text = ChatText::trim(tf->text());
    // A line of nothing but blanks is not sent: the focus is released and the chat lowered,
    // without the click sound.
    if (text.empty()) {
        if (auto* stage = Screen::getStage()) stage->setFocus(nullptr);
        activated = false;
        lower();
        return;
    }
    // The field is emptied just below, so its hint text comes back, with the mouse switched off on
    // the hint.
    if (auto holder = std::dynamic_pointer_cast<TextField>(part("bottom/chatPlaceHolder"))) {
        holder->setText(ResourceBundle::get("typeHere"));
        holder->setMouseEnabled(false);
    }
    tf->setText("");
    Screen* s = speaker();
    // The room-wide case is tested first, so no pass is asked for there. Its second argument is
    // the sender's alias, empty without a user. Elsewhere the second argument is true for a typed
    // line, while quick chats, emojis and reactions pass false.
    if (inBingo()) {
        send({Value(text), Value(u ? u->alias : std::string())});
    } else if (s && !s->isGameTable() && u && !u->passportUser()) {
        // Outside the tables only the pass holders' lines leave.
        chatSendLog().info("A typed line outside a table is kept back: the user has no pass");
        return;
    } else {
        send({Value(text), Value(true)});
    }
    playSound(CLICK_SFX);
    if (auto* stage = Screen::getStage()) stage->setFocus(nullptr);
    lower();
    setupControls(false);
}

// ================================================================ quick chat

void Chat::sendPremadeMsg(const MovieClipPtr& tile, int id, const std::string& textKey) {
    fetchOnSale();
    const std::string code = getPremadeMsgCode(id);
    // The tile's own "vip" child decides whether the quick chat is locked: a missing or hidden
    // child, or no tile at all, means it may be sent.
    auto lock = tile ? tile->getChildByName("vip") : nullptr;
    if (!lock || !lock->visible()) {
        // An empty code stops here, before analytics, achievements and the send.
        if (code.empty()) {
            chatSendLog().warn("No quick chat has the id {}", id);
            return;
        }
        if (ownerTable()) trackChatEvent("quickchat_sent", {{"quickchat_id", withoutFirstSlash(code)}});
        incrementChatInteractionAchievement();
        auto u = user();
        if (inBingo())
            send({Value(code), Value(u ? u->alias : std::string()), Value(false)});
        else
            send({Value(code), Value(false)});
        ChatInteractions::removeNewItem("quickchat", id);
        // The table's handle and this chat's own are cleared together once the quick chat is out.
        // The login and preview paths below leave both in place.
        if (auto* table = ownerTable()) table->chat().interactions.reset();
        chatInteraction.reset();
        return;
    }
    // A locked quick chat is never sent: a guest gets the login screen, a logged-in user the
    // preview.
    if (DIVUUser::isNotLogged()) {
        openLogin();
        return;
    }
    selectedQuickChatKey = textKey;
    openPreview("quickchat", id, textKey);
}

// ================================================================ emoji

void Chat::sendEmoji(const MovieClipPtr& emoji) {
    fetchOnSale();
    if (!emoji) return;
    // The clip's current frame serves as the emoji's id, so the clip must stand on the chosen
    // picture when it is passed in.
    const int id = emoji->currentFrame();
    auto u = user();
    const bool vip = u && u->passportUser();
    // Ids up to and including unlockedEmojis are free; above that the pass or a purchase is
    // needed. With unlockedEmojis at 10, id 10 goes out, while id 11 leads a user with neither to
    // login or preview.
    if (id > unlockedEmojis && !vip && !hasBoughtEmoji(id)) {
        if (DIVUUser::isNotLogged())
            openLogin();
        else
            openPreview("emoji", id, "emoji");
        return;
    }
    Screen* s = speaker();
    // Outside the tables a free or bought emoji is not enough: a user without the pass sends
    // nothing.
    if (s && !s->isGameTable() && u && !vip) return;
    const std::string code = ChatInteractions::getEmojiText(*emoji);
    if (s && s->isGameTable()) {
        // The limiter is made on the first emoji at a table and kept, because its count has to run
        // across calls. A refused emoji returns before the achievements, the send, the recent list
        // and the "new" mark are touched.
        if (!rateLimiter_) rateLimiter_ = std::make_shared<RateLimiter>(10, 10);
        if (!rateLimiter_->tryConsume()) {
            chatSendLog().debug("An emoji over the flood limit is dropped");
            return;
        }
        trackChatEvent("emoji_sent", {{"emoji_id", std::to_string(id)}, {"emoji_name", bareName(code)}});
    }
    incrementChatInteractionAchievement();
    if (inBingo())
        send({Value(code), Value(u ? u->alias : std::string()), Value(false)});
    else
        send({Value(code), Value(false)});
    // The recent list keeps its length: the emoji moves to the front.
    auto& store = Register::getInstance();
    std::vector<int> recent;
    if (auto v = store.getValue("recentEmojiUsed"); v.isList())
        for (const auto& e : *v.list()) recent.push_back(e.toInt());
    else
        recent = {10, 9, 5, 6, 4, 3, 1};
    // From the starting list 10, 9, 5, 6, 4, 3, 1, sending 5 gives 5, 10, 9, 6, 4, 3, 1. Sending
    // 42, which is not in it, drops the last entry and gives 42, 10, 9, 5, 6, 4, 3. Erasing before
    // inserting keeps an id from appearing twice.
    if (auto it = std::find(recent.begin(), recent.end(), id); it != recent.end())
        recent.erase(it);
    else if (!recent.empty())
        recent.pop_back();
    recent.insert(recent.begin(), id);
    auto out = List::make();
    for (int r : recent) out->push(Value(r));
    store.setValue("recentEmojiUsed", Value(out));
    store.save();
    ChatInteractions::removeNewItem("emoji", id);
    playSound(CLICK_SFX);
}

// ================================================================ reaction

void Chat::sendReaction(const MovieClipPtr& tile, const std::string& code) {
    fetchOnSale();
    if (!tile) return;
    const int id = tile->currentFrame();
    auto u = user();
    const bool vip = u && u->passportUser();
    // Same rule as for emojis, with its own threshold: an id above unlockedReactions needs the
    // pass or a purchase.
    if (id > unlockedReactions && !vip && !hasBoughtReaction(id)) {
        if (DIVUUser::isNotLogged()) {
            openLogin();
            return;
        }
        openPreview("reaction", id, tile->currentLabel());
    } else {
        incrementChatInteractionAchievement();
        send({Value(code), Value(false)});
        closeChat();
        if (ownerTable())
            trackChatEvent("reaction_sent", {{"reaction_id", withoutFirstSlash(code)},
                                             {"reaction_name", tile->currentLabel()}});
    }
    // Reached after a preview as well as after a send, so looking at a locked reaction also clears
    // its "new" mark. A guest sent to login has returned earlier and keeps it.
    ChatInteractions::removeNewItem("reaction", id);
}

// ================================================================ analytics and achievements

void Chat::trackChatEvent(const std::string& name,
                          const std::vector<std::pair<std::string, std::string>>& params) {
    // The caller's values go in first, then those of the app. Game type, room type and level are
    // added only when a table owns the chat.
    EventAnalytics e(name);
    for (const auto& [k, v] : params) e.params.put(k, v);
    e.params.put("app_package", Entry::getAppId());
    e.params.put("app_version", Entry::getAppVersion());
    if (auto* table = ownerTable()) {
        e.params.put("game_type", table->getGameType());
        e.params.put("room_type", table->getRoomType());
        e.params.put("table_level", std::to_string(table->getTableNumber()));
    }
    ExtensionManager::getAnalytics().trackEventObject(e);
}

void Chat::incrementChatInteractionAchievement() {
    auto* table = ownerTable();
    // Chatting alone earns nothing: with one player at the table the method returns, with two it
    // counts.
    if (!table || !table->getPlayers() || table->getPlayers()->length() <= 1) return;
    auto& store = Register::getInstance();
    auto& achievements = ExtensionManager::getInstance().getAchievementsExtension();
    // The first unlock happens once per stored mark, which is saved right away so that it outlasts
    // the session. The two counters below advance on each call that gets this far.
    if (!store.getBoolean("alreadyDoneFirstChatInteraction")) {
        achievements.unlockAchievement(MobileAchievement::MASTER_OF_FRIENDLINESS);
        store.setValue("alreadyDoneFirstChatInteraction", Value(true));
        store.save();
    }
    achievements.incrementAchievement(MobileAchievement::GOOD_CONVERSATIONALIST, 1, 10);
    achievements.incrementAchievement(MobileAchievement::CHAT_LEGEND, 1, 100);
}

}  // namespace zt
