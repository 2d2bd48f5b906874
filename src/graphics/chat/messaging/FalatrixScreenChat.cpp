// The messaging screen's conversation with one partner: day bars and
// bubbles from the store, sending and its confirmation, system notices, the
// add-friend bar and the menu (profile, silence, clear, block or unblock).
#include <algorithm>
#include <cstdio>
#include <ctime>

#include "connection/DIVUSharedController.h"
#include "game/DIVUUser.h"
#include "graphics/chat/Chat.h"
#include "graphics/chat/ChatDynamicTextBox.h"
#include "graphics/chat/ChatInteractions.h"
#include "graphics/chat/ChatText.h"
#include "graphics/chat/messaging/Falatrix.h"
#include "graphics/chat/messaging/FalatrixClips.h"
#include "graphics/chat/messaging/FalatrixScreen.h"
#include "graphics/chat/messaging/FalatrixScreenInternal.h"
#include "graphics/chat/messaging/PrivateMessages.h"
#include "graphics/component/DragableObject.h"
#include "graphics/menu/TopMenu.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/table/ChatVocabulary.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/SoftKeyboardEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/TextEvent.h"
#include "platform/native/Clipboard.h"
#include "platform/tween/Tween.h"
#include "utils/Logger.h"
#include "utils/ResourceBundle.h"
#include "utils/ZTStringUtils.h"

namespace zt {

namespace fxscreen = detail::falatrixScreen;
using RB = ResourceBundle;

namespace {

// A calendar day in the device's local time zone, with the month counted from 1 and the year in
// full.
struct Day {
    int day = 0, month = 0, year = 0;
    bool operator==(const Day&) const = default;
};

// Turns milliseconds since the epoch into whole seconds, then into local time, so a day changes at
// the user's midnight and not at UTC's. The C library counts months from 0 and years from 1900,
// hence the two additions.
Day dayOf(int64_t ms) {
    const std::time_t t = static_cast<std::time_t>(ms / 1000);
    std::tm tm{};
    localtime_r(&t, &tm);
    return {tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900};
}

// Packs a local day into one number whose decimal digits are year, month and day: 7 March 2024
// becomes 20240000 + 300 + 7 = 20240307. Two moments share a key exactly when they fall on the
// same local day, which is how lastDayBar_ is compared.
int64_t dayKey(int64_t ms) {
    const Day d = dayOf(ms);
    return d.year * 10000LL + d.month * 100LL + d.day;
}

}  // namespace

std::string FalatrixScreen::formatTime(int64_t ms) {
    const std::time_t t = static_cast<std::time_t>(ms / 1000);
    std::tm at{};
    localtime_r(&t, &at);
    // "HH:MM" and its terminating zero take six bytes, so the text fits.
    char out[8];
    std::snprintf(out, sizeof out, "%02d:%02d", at.tm_hour, at.tm_min);
    return out;
}

// The locale decides the order of the parts and the words between them. For the 7th of a month in
// 2024, the first group gives "7 DE", the month, "DE 2024"; the second gives the same without
// "DE"; any other locale puts the month first and ends in "7TH, 2024".
std::string FalatrixScreen::dayBarText(int64_t ms, const std::string& locale) {
    const Day d = dayOf(ms);
    const std::string day = std::to_string(d.day), year = std::to_string(d.year);
    const std::string month = ChatText::upper(ZTStringUtils::getMonthName(d.month));
    if (locale == "_pt_BR" || locale == "_es_ES") return day + " DE " + month + " DE " + year;
    if (locale == "_fr_FR" || locale == "_it_IT") return day + " " + month + " " + year;
    const char* suffix = d.day == 1 ? "ST, " : d.day == 2 ? "ND, " : d.day == 3 ? "RD, " : "TH, ";
    return month + " " + day + suffix + year;
}

// Starts from the layout's scroll height, which frame 7 of the clip replaces with 1081. The tall
// layout then adds its extra height, and a stranger's conversation gives up NOT_FRIEND_ROOM. On
// frame 7 without the tall extra, that is 1081 for a friend and 1081 - 180 = 901 for a stranger.
double FalatrixScreen::getDrag() const {
    double h = metrics().scrollH;
    if (clip_ && clip_->currentFrame() == 7) h = 1081;
    if (layout_ == Layout::TallPortrait) h += FalatrixClips::tallExtra();
    return isFriend ? h : h - NOT_FRIEND_ROOM;
}

// ------------------------------------------------------------------ opening

void FalatrixScreen::newChatPanel() {
    // Drops every listener of the view being left, so a caller must wire the new view's taps after
    // this method, not before. The drag objects go before the panels they were built on are taken
    // off the clip.
    viewWires_.cancelAll();
    listDrag_.reset();
    chatDrag_.reset();
    if (auto old = clip_->getChildByName("listPanel")) clip_->removeChild(old.get());
    if (auto old = clip_->getChildByName("chatPanel")) clip_->removeChild(old.get());
    auto area = part("chatArea");
    auto host = std::make_shared<pf::Sprite>();
    host->setName("chatPanel");
    // Fallback size for a clip that has no "chatArea"; otherwise the area's own position and size
    // are used.
    double w = 640, h = metrics().scrollH;
    if (area) {
        host->setX(area->x());
        host->setY(area->y());
        w = area->width();
        // A stranger's conversation leaves the add-friend bar its room out of the visible height.
        h = area->height() - offsetChatY;
    }
    // The fill has alpha 0: it is invisible and only gives the panel the extent of the visible
    // area.
    host->graphics().beginFill(0xFFFFFF, 0);
    host->graphics().drawRect(0, 0, w, h);
    host->graphics().endFill();
    // Under the add-friend bar, the menu and the message bar.
    clip_->addChildAt(host, area ? clip_->getChildIndex(area) + 1 : clip_->numChildren());
    chatDrag_ = std::make_unique<DragableObject>(host, nullptr, nullptr, nullptr, nullptr, false, true,
                                                 pf::Rectangle(0, 0, w, h), -1, true);
    // The first bubble goes under the add-friend bar's room; the spacer keeps that room in the content.
    auto spacer = std::make_shared<pf::Sprite>();
    spacer->setName("room");
    spacer->graphics().beginFill(0, 0);
    // 180 units high for a stranger. A friend's conversation has no such room and gets a height of
    // 1 instead of 0.
    spacer->graphics().drawRect(0, 0, 1, offsetChatY > 0 ? offsetChatY : 1);
    spacer->graphics().endFill();
    chatDrag_->_container->addChild(spacer);
    // 0 is no real day key, so no day counts as having its bar yet in the new panel.
    lastDayBar_ = 0;
}

// Sets the state first, then fills the parts of the chat frame, builds the panel, draws the stored
// messages and wires the input last. The steps depend on each other: the header and the history
// read chatWith, and the panel and the first bubble read offsetChatY. An empty nick, or a screen
// without its clip or lists, changes nothing.
void FalatrixScreen::initChatWith(const std::string& nick) {
    if (nick.empty() || !clip_ || !lists_) return;
    enableBanner(false);
    // Both conditions must hold. A nick that is a friend but not listed is treated as a stranger
    // here, with the add-friend bar and its room.
    isFriend = lists_->isFriend(nick) && lists_->listed(nick);
    isAtChat = true;
    isOnChatList = isAtSearch = isAtNewChat = false;
    hideEmojiPanel();
    gotoFrame(true);
    chatWith = nick;
    // The transcript starts empty and is filled again by checkUserMessages, since sendMsg adds a
    // line for each bubble it draws.
    chatText.clear();

    // The header.
    setHeaderPresence();
    // The picture's holder is emptied first, so the previous partner's avatar does not stay under
    // the new one.
    if (auto a = std::dynamic_pointer_cast<pf::Sprite>(part("avatar/picture"))) {
        a->removeChildren();
        DIVUUser::getUserAvatar(nick, a);
    }
    if (auto t = field("nick")) t->setText(nick);

    // The menu, the field, the add-friend bar.
    if (auto m = part("menu")) m->setVisible(false);
    if (auto t = field("menu/profile/text")) t->setText(RB::get("showProfile"));
    setBlockItem(false);
    // The placeholder is ordinary text in the field. The clearing listener and onSendMsg recognise
    // it by comparing with the same resource, so all three places must keep using the same key.
    if (auto f = field("messageBar/input")) {
        f->setText(RB::get("chatTypeHere"));
        f->setMaxChars(static_cast<int>(MAX_MESSAGE));
    }
    if (auto bar = part("addFriendBar")) bar->setVisible(!isFriend);
    if (auto t = field("addFriendBar/text/caption")) t->setText(ChatText::upper(RB::get("add")) + " " + nick);
    setSilenceItem();
    // Must be set before newChatPanel, which takes the visible height and the spacer from it, and
    // before the history is drawn, since the first item is placed at this offset.
    offsetChatY = isFriend ? 0 : NOT_FRIEND_ROOM;
    newChatPanel();

    checkUserMessages();
    checkNotificationOnOpenMsg();
    messages_->resetUnread(nick);

    // Taps and keys of the view.
    fxscreen::onTap(part("back"), viewWires_, [this] { onClose(); });
    fxscreen::onTap(part("menuButton"), viewWires_, [this] { toggleMenu(); });
    fxscreen::onTap(part("headerHit"), viewWires_, [this] { showProfile(); });
    fxscreen::onTap(part("menu/profile"), viewWires_, [this] { showProfile(); });
    fxscreen::onTap(part("menu/silence"), viewWires_, [this] { onSilence(); });
    fxscreen::onTap(part("menu/clear"), viewWires_, [this] { onClearConversation(); });
    // isBlocked is read at the moment of the tap, so one listener serves both states and
    // setBlockItem needs no rewiring.
    fxscreen::onTap(part("menu/block"), viewWires_, [this] {
        if (isBlocked)
            onUnblock();
        else
            onBlock();
    });
    fxscreen::onTap(part("addFriendBar/text"), viewWires_, [this] { onAddFriendBar(); });
    fxscreen::onTap(part("addFriendBar/close"), viewWires_, [this] {
        if (auto bar = part("addFriendBar")) bar->setVisible(false);
    });
    fxscreen::onTap(part("messageBar/send"), viewWires_, [this] { onSendMsg(); });
    fxscreen::onTap(
        part("messageBar/emojiButton"), viewWires_, [this] { openEmojiPanel(); }, pf::MouseEvent::MOUSE_UP);
    // The panel lies directly over the area, so both get the same reaction. It comes on the press,
    // so the menu and the raised bar give way as soon as a drag begins.
    for (const char* p : {"chatArea", "chatPanel"})
        fxscreen::onTap(
            part(p), viewWires_,
            [this] {
                closeMenu();
                resetChat();
            },
            pf::MouseEvent::MOUSE_DOWN);
    // A press on the header or on the bare background lowers the bar too.
    if (auto header = part("headerHit"))
        header->addEventListener(
            pf::MouseEvent::MOUSE_DOWN, [this](pf::Event&) { resetChat(); }, viewWires_);
    if (auto view = clip())
        view->addEventListener(
            pf::MouseEvent::MOUSE_DOWN,
            [this, bare = view.get()](pf::Event& e) {
                // A press on a child also reaches this listener but has the child as its target.
                // Only a press on the clip itself counts; the raw pointer serves for this
                // comparison alone.
                if (e.target() == bare) resetChat();
            },
            viewWires_);
    if (auto bar = part("messageBar"))
        bar->addEventListener(
            pf::MouseEvent::MOUSE_DOWN, [this](pf::Event&) { closeMenu(); }, viewWires_);
    if (auto f = field("messageBar/input")) {
        // The listener hangs on the field itself, so holding the field by a shared pointer would
        // let it keep itself alive.
        std::weak_ptr<pf::TextField> weak = f;
        auto clearPlaceholder = [weak](pf::Event&) {
            if (auto t = weak.lock(); t && t->text() == RB::get("chatTypeHere")) t->setText("");
        };
        f->addEventListener(pf::MouseEvent::MOUSE_DOWN, clearPlaceholder, viewWires_);
        // The field has the focus from the start: typing at once replaces the placeholder.
        f->addEventListener(pf::TextEvent::TEXT_INPUT, clearPlaceholder, viewWires_);
        f->addEventListener(
            pf::KeyboardEvent::KEY_UP,
            [this](pf::Event& e) {
                auto* k = dynamic_cast<pf::KeyboardEvent*>(&e);
                // Key code 13 is Enter, which sends just as the send button does.
                if (k && k->keyCode == 13) onSendMsg();
            },
            viewWires_);
        f->addEventListener(
            pf::SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATE,
            [this](pf::Event&) {
                if (!focusingOnOpen_) owner().delayedCall(0.2, [this] { onKeyboardUp(); });
            },
            viewWires_);
        f->addEventListener(
            pf::SoftKeyboardEvent::SOFT_KEYBOARD_DEACTIVATE, [this](pf::Event&) { resetChat(); }, viewWires_);
    }
    // The rest positions are taken while nothing is lifted. resetChat returns to these values
    // instead of adding the lift back.
    if (auto bar = part("messageBar")) barRestY_ = bar->y();
    if (auto host = part("chatPanel")) areaRestY_ = host->y();
    keyboard_active = false;

    // Whether the partner is blocked decides the menu's last item.
    std::weak_ptr<FalatrixScreen> weak = std::static_pointer_cast<FalatrixScreen>(self());
    if (auto* c = DIVUSharedController::getInstance())
        c->propagateMethodCallback(
            "MobileLoginHandler.requestPlayerData",
            [weak, nick](const pf::Value& answer) {
                auto s = weak.lock();
                // The answer may come late: it is dropped when the screen is gone, when another
                // conversation has been opened meanwhile, or when the list is too short to hold
                // the element at index 4. Until it comes, the menu offers to block.
                if (!s || s->chatWith != nick || !answer.isList() || answer.list()->size() < 5) return;
                s->setBlockItem((*answer.list())[4].toBoolean());
            },
            {pf::Value(nick)});
    if (auto m = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(part("menu"))) translateTexts(m.get());
    // The typing goes to the field at once; no soft keyboard covers a desktop screen, so the
    // message bar stays where it is until the field is tapped.
    if (auto f = field("messageBar/input"))
        if (auto* stage = getStage()) {
            // The flag is up only during the setFocus call, so a keyboard activation raised from
            // within it does not lift the bar, while one from a later tap does.
            focusingOnOpen_ = true;
            stage->setFocus(f.get());
            focusingOnOpen_ = false;
        }
}

// A known location wins over plain presence: frame 2 with a location, 1 when online without one, 3
// when offline. An empty location string counts as unknown, and the label is then hidden and
// emptied.
void FalatrixScreen::setHeaderPresence() {
    auto status = std::dynamic_pointer_cast<pf::MovieClip>(part("status"));
    auto loc = field("location");
    const auto it = keysLocation.find(chatWith);
    const bool located = it != keysLocation.end() && !it->second.empty();
    if (status) status->gotoAndStop(located ? 2 : (lists_->isOnlineListed(chatWith) ? 1 : 3));
    if (loc) {
        loc->setVisible(located);
        loc->setText(located ? it->second : "");
    }
}

// Rebuilds the conversation from the store. Messages on the 1st, the 1st and the 3rd, opened on
// the 4th, give a bar for the 1st, two bubbles, a bar for the 3rd, one bubble and a bar for the
// 4th. With no history, only today's bar is drawn.
void FalatrixScreen::checkUserMessages() {
    const auto history = messages_->history(chatWith);
    if (history.empty()) {
        addDayBar(now());
        return;
    }
    addDayBar(static_cast<int64_t>(history.front().time));
    for (const auto& r : history) {
        if (dayKey(static_cast<int64_t>(r.time)) != lastDayBar_) addDayBar(static_cast<int64_t>(r.time));
        // Bubbles are added without scrolling; the view moves once, after the last item is in
        // place.
        sendMsg(r.text, r.mine, formatTime(static_cast<int64_t>(r.time)), false);
    }
    if (dayKey(now()) != lastDayBar_) addDayBar(now());
    if (auto c = container(); c && chatDrag_) {
        // What the content exceeds the visible height by: 1500 units of content in a height of 900
        // give 600. Content that fits leaves the view at its top.
        const double over = offsetChatY - chatDrag_->panelBounds().height;
        if (over > 0) chatDrag_->moveToBottom(static_cast<int>(over));
    }
}

void FalatrixScreen::addDayBar(int64_t ms) {
    auto bar = pf::ClipLibrary::createAs<pf::MovieClip>("ChatDay");
    // Noted even when the clip cannot be created, so the day counts as handled and is not tried
    // again for each of its messages.
    lastDayBar_ = dayKey(ms);
    if (!bar) return;
    if (auto t = std::dynamic_pointer_cast<pf::TextField>(bar->getChildByName("text")))
        t->setText(dayBarText(ms, RB::getUserPreferredLocale()));
    placeInChat(bar, bar->height() + 20, true, false);
}

// Stacks an item under the previous ones: offsetChatY is where the next item goes and grows by the
// given height, which may include air below the item. Centring reads the item's width, so its text
// must be set beforehand. Without a container or drag object, nothing is placed and the offset
// stays.
void FalatrixScreen::placeInChat(const pf::DisplayObjectPtr& item, double height, bool centred, bool scroll) {
    auto c = container();
    if (!c || !chatDrag_) return;
    const double w = chatDrag_->panelBounds().width;
    item->setY(offsetChatY);
    if (centred) item->setX((w - item->width()) / 2);
    c->addChild(item);
    offsetChatY += height;
    // Scrolls only once the content passes the visible height: in a height of 900, an item of 60
    // placed at 880 ends at 940 and scrolls by 60.
    if (scroll && offsetChatY > chatDrag_->panelBounds().height)
        chatDrag_->scrollToBottom(static_cast<int>(height));
}

void FalatrixScreen::checkNotificationOnOpenMsg() {
    if (!messages_->hasNotificationOf(chatWith)) return;
    // Written with the unread count's save right after.
    messages_->removeNotificationsOf(chatWith, false);
    // The bar on screen counts its notifications again.
    if (Screen* active = activeScreen())
        if (auto bar = std::dynamic_pointer_cast<TopMenu>(active->getTopMenu())) bar->checkifIsLogedin();
}

// ------------------------------------------------------------------ bubbles

void FalatrixScreen::sendMsg(const std::string& text, bool mine, const std::string& timeLabel, bool scroll,
                             bool system) {
    // A text too long to send is not offered for pasting.
    if (ChatText::length(pf::Clipboard::text()) > 250) pf::Clipboard::clear();
    // This method only draws the bubble and extends the transcript; storing is saveMsg's part,
    // which lets the history be drawn again without being saved twice. An empty text leaves no
    // trace in either.
    if (text.empty()) return;
    const Metrics& m = metrics();
    std::shared_ptr<ChatDynamicTextBox> bubble;
    // A text that is a valid emoji message is handed over as a list of emojis with an empty text;
    // any other is cut and drawn as text.
    if (ChatInteractions::isValidEmoji(text))
        bubble = std::make_shared<ChatDynamicTextBox>("", mine, timeLabel, ChatInteractions::getEmojis(text),
                                                      m.bubbleArea, m.widestBubble);
    else
        bubble = std::make_shared<ChatDynamicTextBox>(ChatText::cut(text), mine, timeLabel,
                                                      std::vector<std::string>{}, m.bubbleArea,
                                                      m.widestBubble, "", system);
    placeInChat(bubble, bubble->bubbleH, false, scroll);
    // The transcript keeps the text as it came, not the cut form in the bubble, with the speaker's
    // name before it. onBlock passes these lines on.
    chatText.push_back((mine ? me() : chatWith) + ": " + text);
}

// The notice is cleaned before it is drawn or logged. It is shown in the open conversation but not
// stored, so it is gone when the conversation is opened again.
void FalatrixScreen::anonymousMessage(const std::string& text) {
    bool valid = true;
    const std::string t = ChatText::sanitized(text, &valid);
    if (!valid) fxscreen::logger().warn("a system notice was not valid UTF-8; its bad bytes are replaced");
    if (!isAtChat) {
        // The list views have no place for it.
        fxscreen::logger().info("system notice outside a conversation: {}", ChatText::first(t, 200));
        return;
    }
    sendMsg(t, false, formatTime(now()), true, true);
}

// ------------------------------------------------------------------ sending

void FalatrixScreen::onSendMsg() {
    // Sending has two halves: this one lowers the bar, checks the field and passes the text to the
    // server; onMsgOK draws and stores the message once the server accepts it. The field therefore
    // keeps its text until the answer.
    resetChat();
    auto f = field("messageBar/input");
    if (!f || f->text() == RB::get("chatTypeHere")) return;
    const std::string text = ChatText::trim(f->text());
    if (text.empty()) return;
    auto* c = DIVUSharedController::getInstance();
    if (!c) {
        fxscreen::logger().warn("no connection: the message stays in the field");
        return;
    }
    std::weak_ptr<FalatrixScreen> weak = std::static_pointer_cast<FalatrixScreen>(self());
    c->propagateMethodCallback(
        "MobileLoginHandler.sendFalatrixMessage",
        [weak](const pf::Value& answer) {
            if (auto s = weak.lock()) s->onMsgOK(answer);
        },
        {pf::Value(chatWith), pf::Value(text), pf::Value::number(static_cast<double>(now()))});
    // A partner who is neither known nor listed is entered at once, without waiting for the
    // answer, so the conversation has its row in the list.
    const auto partners = messages_->partners();
    if (std::find(partners.begin(), partners.end(), chatWith) == partners.end() &&
        !lists_->listed(chatWith)) {
        messages_->addPartner(chatWith);
        lists_->list(chatWith, isOnline);
        lists_->markNotFriend(chatWith);
    }
}

void FalatrixScreen::onMsgOK(const pf::Value& answer) {
    auto f = field("messageBar/input");
    if (!answer.toBoolean()) {
        // Refused, or an error answer without a value: nothing is shown or stored.
        fxscreen::logger().info("the server refused a private message to {}", chatWith);
        if (f) f->setText("");
        return;
    }
    std::string msg;
    // A pending emoji goes before the field's text and is cleared as it is taken, so the next
    // confirmation reads the field again.
    if (!emojiToSend.empty()) {
        msg = emojiToSend;
        emojiToSend.clear();
    } else if (f) {
        // Read now, not when the message left: the field is not locked meanwhile.
        msg = ChatText::trim(f->text());
    }
    if (f) f->setText("");
    sendMsg(msg, true, formatTime(now()));
    saveMsg(msg, true);
}

// Stores a message under its partner: the given sender, or the open conversation's partner when
// that is empty. This lets a message from someone else be stored while another conversation is on
// show. The time is this device's clock at the moment of saving.
void FalatrixScreen::saveMsg(const std::string& text, bool mine, const std::string& sender) {
    const std::string who = sender.empty() ? chatWith : sender;
    if (mine)
        messages_->storeSent(who, text, static_cast<double>(now()));
    else
        messages_->storeReceived(who, text, static_cast<double>(now()));
    const auto partners = messages_->partners();
    if (std::find(partners.begin(), partners.end(), who) != partners.end()) return;
    messages_->addPartner(who);
    lists_->markNotFriend(who);
    // Someone who has just written is entered as online; for a message of ours, the presence
    // already known is used.
    lists_->list(who, mine ? isOnline : true);
}

// ------------------------------------------------------------------ the soft keyboard

void FalatrixScreen::onKeyboardUp() {
    // Runs after a short delay, in which the conversation may have been left, so the view is
    // checked again. The bar and the panel rise by the same distance and keep their places
    // relative to each other.
    if (!isAtChat) return;
    const double lift = metrics().keyboardLift;
    for (const char* p : {"messageBar", "chatPanel"})
        if (auto o = part(p)) pf::Tween::to(*o, 0.2, {{"y", o->y() - lift}}, {.owner = keyboardMoves_});
    keyboard_active = true;
}

void FalatrixScreen::resetChat() {
    // Without a raised keyboard this does nothing, so the many listeners that call it need no
    // check of their own.
    if (!keyboard_active) return;
    keyboardMoves_.cancelAll();
    if (emojiPanel_) pf::Tween::killTweensOf(*emojiPanel_);
    for (auto [p, y] : {std::pair{"messageBar", barRestY_}, std::pair{"chatPanel", areaRestY_}})
        if (auto o = part(p)) {
            // A lift still under way is stopped first, or both tweens would pull at the same y. As
            // the target is the recorded rest position, a lift stopped halfway still ends in the
            // right place.
            pf::Tween::killTweensOf(*o);
            pf::Tween::to(*o, 0.2, {{"y", y}}, {.owner = keyboardMoves_});
        }
    if (auto* stage = getStage()) stage->setFocus(nullptr);
    keyboard_active = false;
}

// ------------------------------------------------------------------ the menu and the bar

void FalatrixScreen::toggleMenu() {
    auto m = part("menu");
    if (!m) return;
    resetChat();
    m->setVisible(!m->visible());
}

void FalatrixScreen::closeMenu() {
    if (auto m = part("menu")) m->setVisible(false);
}

void FalatrixScreen::showProfile() {
    closeMenu();
    Screen* active = activeScreen();
    // With a user interaction screen active, the tap only closes that screen. Otherwise the
    // banner, switched off when the conversation opened, is enabled again and the partner's card
    // opens.
    if (active && active->is(ScreenKind::UserInteraction)) {
        active->close();
        return;
    }
    enableBanner(true);
    ScreenHooks::hooks().openPlayerCard(chatWith);
}

// The text names what a tap will do, while the icon shows the present state: frame 2 when
// silenced, 1 when not.
void FalatrixScreen::setSilenceItem() {
    const bool silenced = messages_->silenced(chatWith);
    if (auto t = field("menu/silence/text"))
        t->setText(RB::get(silenced ? "unsilenceNotifications" : "silenceNotifications"));
    if (auto icon = std::dynamic_pointer_cast<pf::MovieClip>(part("menu/silence/icon")))
        icon->gotoAndStop(silenced ? 2 : 1);
}

void FalatrixScreen::onSilence() {
    closeMenu();
    messages_->toggleSilence(chatWith);
    setSilenceItem();
}

void FalatrixScreen::onClearConversation() {
    closeMenu();
    // Copied because the open conversation may change while the dialog waits; the answer must
    // still concern the partner it asked about.
    const std::string partner = chatWith;
    std::weak_ptr<FalatrixScreen> weak = std::static_pointer_cast<FalatrixScreen>(self());
    showOptionDialog(
        RB::get("doYouWantToClearMessages", partner),
        [weak, partner](pf::Event&) {
            auto s = weak.lock();
            if (!s) return;
            if (s->optionDialogMc && s->optionDialogMc->parent())
                s->optionDialogMc->parent()->removeChild(s->optionDialogMc.get());
            s->messages_->clearConversation(partner);
            if (!s->isFriend) s->lists_->forget(partner);
            // The stored messages are cleared in any case, but the view is emptied only if it
            // still shows that partner.
            if (s->chatWith != partner) return;
            // The transcript stays until the list is rebuilt: a report from this view still sends it.
            s->offsetChatY = 0;
            // The container may have been scrolled, so it returns to y 0 along with the offset.
            if (s->chatDrag_) {
                s->chatDrag_->clearDrag();
                s->chatDrag_->_container->setY(0);
            }
        },
        {}, "", "", "", true);
}

// Changes only this screen's state and the menu text, which offers the opposite action; it sends
// nothing to the server.
void FalatrixScreen::setBlockItem(bool blocked) {
    isBlocked = blocked;
    if (auto t = field("menu/block/text")) t->setText(RB::get(blocked ? "unblockUser" : "blockUser2"));
}

void FalatrixScreen::onBlock() {
    closeMenu();
    // The dialog sends the block; the bar and the item turn at once, whatever the user does there.
    openFlagra({chatWith}, chatText, true);
    if (auto bar = part("addFriendBar")) bar->setVisible(false);
    setBlockItem(true);
}

// Unlike blocking, the item and the bar turn only when the answer arrives. The overlay names the
// partner even if another conversation is open by then, but the view is touched only if it is
// still that partner's, and the bar comes back only for a stranger.
void FalatrixScreen::onUnblock() {
    closeMenu();
    auto* c = DIVUSharedController::getInstance();
    if (!c) return;
    const std::string partner = chatWith;
    std::weak_ptr<FalatrixScreen> weak = std::static_pointer_cast<FalatrixScreen>(self());
    // Any answer, an error's included, tells of the unblock.
    c->propagateMethodCallback(
        "MobileLoginHandler.unblockUser",
        [weak, partner](const pf::Value&) {
            auto s = weak.lock();
            if (!s) return;
            showOverlay(RB::get("userUnblocked", partner), true);
            if (s->chatWith != partner) return;
            if (auto bar = s->part("addFriendBar")) bar->setVisible(!s->isFriend);
            s->setBlockItem(false);
        },
        {pf::Value(partner)});
}

// The notice is placed in the view like a day bar, with 20 units of air, but scrolls into sight.
// It enters neither the transcript nor the store, so it does not return when the conversation is
// reopened.
void FalatrixScreen::onAddFriendBar() {
    if (auto bar = part("addFriendBar")) bar->setVisible(false);
    if (auto alert = pf::ClipLibrary::createAs<pf::MovieClip>("AddedFriendAlert")) {
        if (auto t = std::dynamic_pointer_cast<pf::TextField>(alert->getChildByName("text")))
            t->setText(RB::get("friendRequestSent"));
        placeInChat(alert, alert->height() + 20, true, true);
    }
    if (auto* c = DIVUSharedController::getInstance())
        c->propagateMethod("MobileLoginHandler.addFriend", {pf::Value(chatWith)});
}

}  // namespace zt
