// The one-to-one view's bubbles, sending and receiving, and its buttons.
#include <cmath>

#include "connection/DIVUSharedController.h"
#include "game/DIVUUser.h"
#include "graphics/chat/Chat.h"
#include "graphics/chat/ChatDynamicTextBox.h"
#include "graphics/chat/ChatText.h"
#include "graphics/chat/MessageScreen.h"
#include "graphics/chat/messaging/Falatrix.h"
#include "graphics/chat/messaging/FriendsClips.h"
#include "graphics/chat/messaging/PrivateMessages.h"
#include "graphics/chat/messaging/UserInteractionScreen.h"
#include "graphics/component/DragableObject.h"
#include "graphics/menu/TopMenu.h"
#include "graphics/screen/Dialog.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/loop/EventLoop.h"
#include "utils/Logger.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

Logger& messageScreenLog() {
    return Logger::getLogger("graphics::MessageScreen");
}

constexpr int MESSAGE_ENTER = 13;

}  // namespace

// ---------------------------------------------------------------- building

pf::DisplayObjectPtr MessageScreen::part(const std::string& path) const {
    return Chat::childAt(clip_, path);
}

// Null when the part is missing or is no text field, so callers test the result before they read
// it.
pf::TextFieldPtr MessageScreen::input() const {
    return std::dynamic_pointer_cast<pf::TextField>(part("input"));
}

// A missing part is skipped, so build can wire paths that one orientation's art does not have.
// Stopping the event keeps a click on a button from also reaching the listeners of the parts
// around it.
void MessageScreen::wire(const pf::DisplayObjectPtr& o, std::function<void()> action) {
    if (!o) return;
    o->addEventListener(pf::MouseEvent::CLICK, [action = std::move(action)](pf::Event& e) {
        e.stopPropagation();
        action();
    });
}

void MessageScreen::show(const std::string& path, bool shown) {
    if (auto p = part(path)) p->setVisible(shown);
}

void MessageScreen::build() {
    clip_ = FriendsClips::messageView(landscape_);
    addChild(clip_);
    scaleObj(clip_.get());
    // The friend and block states are unknown until onPlayerData arrives, so the three buttons
    // that depend on them start hidden.
    for (const char* b : {"addButton", "blockButton", "unblockButton"})
        show(std::string("contactBar/") + b, false);
    auto label = [this](const std::string& button, const std::string& key) {
        if (auto f = std::dynamic_pointer_cast<pf::TextField>(part("contactBar/" + button + "/label")))
            f->setText(ResourceBundle::get(key));
    };
    label("addButton", "add");
    label("blockButton", "blockUser");
    label("unblockButton", "unblockUser");
    for (const char* b : {"addButton", "blockButton", "unblockButton", "clearButton", "reportButton"})
        addFeedback(part(std::string("contactBar/") + b).get());
    wire(part("contactBar/addButton"), [this] { addFriend(); });
    wire(part("contactBar/blockButton"), [this] { blockUser(); });
    wire(part("contactBar/unblockButton"), [this] { unblockUser(); });
    wire(part("contactBar/clearButton"), [this] { clearConversation(); });
    wire(part("contactBar/reportButton"), [this] { report(); });
    // Only portrait fills in the nick and avatar here and makes the avatar open the profile.
    if (!landscape_) {
        if (auto f = std::dynamic_pointer_cast<pf::TextField>(part("contactBar/nick"))) f->setText(nick);
        if (auto h = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(part("contactBar/avatar/image")))
            DIVUUser::getUserAvatar(nick, h);
        wire(part("contactBar/avatar"), [this] { openProfile(); });
    } else if (nick.empty()) {
        // An empty pane: nothing to write to yet.
        for (const char* p : {"contactBar", "textArea", "input", "sendButton"}) show(p, false);
    }

    // The bubbles scroll in their own area from the view's top under the lobby's top bar; the
    // running offset of the first bubble leaves the contact bar its room.
    const double bar = TopMenu::barHeight(landscape_);
    // The contact bar is moved below the lobby's top bar, which lies over the view.
    if (auto contact = part("contactBar")) contact->setY(contact->y() + bar);
    const double top = bar, areaH = scrollHeight(landscape_);
    // In landscape the bubbles get what the friend list leaves of the 1137 units of width.
    const double areaW = landscape_ ? 1137 - FriendsClips::listWidth(true) : 640;
    auto host = std::make_shared<pf::Sprite>();
    host->setName("scroll");
    // The fill has alpha 0: it gives the host its full size of areaW by areaH without being seen,
    // even before any bubble is there.
    host->graphics().beginFill(0xFFFFFF, 0);
    host->graphics().drawRect(0, 0, areaW, areaH);
    host->graphics().endFill();
    host->setY(top);
    std::dynamic_pointer_cast<pf::Sprite>(part("chatArea"))->addChild(host);
    drag_ = std::make_unique<DragableObject>(host, nullptr, nullptr, nullptr, nullptr, false, true,
                                             pf::Rectangle(0, 0, areaW, areaH), -1, true);
    // Bubbles go into the drag's own container, not into host, since that is the part moved when
    // scrolling.
    content_ = drag_->_container;
    offsetY = startOffset(landscape_);

    wire(part("bg"), [this] {
        if (keyboardRaised) keyboardDown();
    });
    // A tap anywhere on the text area, not only on the field itself, puts the focus in the input.
    wire(part("textArea"), [this] {
        if (auto* stage = getStage()) stage->setFocus(input().get());
    });
    wire(part("sendButton"), [this] { send(); });
    if (auto in = input())
        in->addEventListener(pf::KeyboardEvent::KEY_UP, [this](pf::Event& e) {
            auto* k = dynamic_cast<pf::KeyboardEvent*>(&e);
            if (k && k->keyCode == MESSAGE_ENTER) send();
        });
}

// Replays the stored records through sendMsg, which only draws and does not store, so opening a
// conversation does not save its messages again.
void MessageScreen::history() {
    auto s = store();
    if (!s) return;
    const auto records = s->history(nick);
    if (records.empty()) return;
    messageScreenLog().debug("{} messages with {}", records.size(), nick);
    for (const auto& r : records) sendMsg(r.text, r.mine, formatTime(static_cast<int64_t>(r.time)));
    scrollToEnd();
}

// ---------------------------------------------------------------- bubbles

void MessageScreen::sendMsg(const std::string& text, bool mine, const std::string& timeLabel) {
    const double parentW = landscape_ ? 662 : 640, widest = landscape_ ? 350 : 398;
    // Kept apart from the bubbles, with the author in front, because report sends these lines.
    chatText.push_back((mine ? me() : nick) + ": " + text);
    auto bubble = std::make_shared<ChatDynamicTextBox>(text, mine, timeLabel, std::vector<std::string>{},
                                                       parentW, widest, "", false, true);
    bubble->setY(offsetY);
    content_->addChild(bubble);
    bubbles_.push_back(bubble);
    // The next bubble starts lower by less than this one's height: a bubble 100 high advances
    // offsetY by 38.
    const double step = bubble->height() - BUBBLE_OVERLAP;
    offsetY += step;
    // The content rises by the step offsetY has just grown, so their sum is unchanged and the next
    // bubble will appear at the same height in the area as this one.
    content_->setY(content_->y() - step);
}

void MessageScreen::scrollToEnd() {
    // In portrait, where the area is 600 high, content of 900 gives an overflow of 300 and y =
    // -300, which shows its end; content of 500 fits and stays at 0.
    const double overflow = content_->height() - scrollHeight(landscape_);
    content_->setY(overflow > 0 ? -overflow : 0);
}

// ---------------------------------------------------------------- sending and receiving

void MessageScreen::send() {
    auto in = input();
    // An empty pane has no partner to write to, and a text of white space alone is not sent
    // either.
    if (!in || nick.empty()) return;
    const std::string text = ChatText::trim(in->text());
    if (text.empty()) return;
    auto* c = DIVUSharedController::getInstance();
    if (!c) return;
    auto s = store();
    if (!s) return;
    // The partner is recorded before the request, so the conversation is known to the store
    // whatever the answer is.
    s->addPartner(nick);
    // The answer may come after the screen is destroyed, so the callback holds the flag weakly and
    // returns before using this.
    std::weak_ptr<bool> alive = alive_;
    // The answer takes the field's text of its own moment, and the time it arrives.
    auto answered = [alive, this](const pf::Value& v) {
        auto a = alive.lock();
        if (!a || !*a) return;
        auto field = input();
        // The bubble and the stored copy are made only on a true answer, so a refused message does
        // not enter the conversation.
        if (v.toBoolean() && field) {
            const std::string sent = ChatText::trim(field->text());
            // Read once, so that the label and the stored time are the same moment.
            const int64_t at = now();
            sendMsg(sent, true, formatTime(at));
            if (auto st = store()) st->storeSent(nick, sent, static_cast<double>(at));
        } else if (!v.toBoolean()) {
            messageScreenLog().info("a message to {} was not delivered", nick);
        }
        if (field) field->setText("");
    };
    c->propagateMethodCallback(
        "MobileLoginHandler.sendFalatrixMessage", answered,
        {pf::Value(nick), pf::Value(text), pf::Value::number(static_cast<double>(now()))});
}

void MessageScreen::onPrivateMessage(const std::string& sender, const std::string& text, double time) {
    // Messages of other senders are ignored here; the second test keeps an empty pane from taking
    // a message with an empty sender.
    if (sender != nick || nick.empty()) return;
    bool valid = true;
    // Cleaned before it is drawn or stored, so both get the same valid text.
    const std::string msg = ChatText::sanitized(text, &valid);
    if (!valid)
        messageScreenLog().warn("a message from {} was not valid UTF-8; its bad bytes are replaced", sender);
    // The bubble shows when the message was sent; the store keeps when it arrived.
    time = ChatText::sentTime(time, now());
    // Converting NaN or infinity to an integer is undefined in C++; sentTime has already put the
    // present time in their place.
    sendMsg(msg, false, formatTime(static_cast<int64_t>(time)));
    if (auto s = store()) s->storeReceived(nick, msg, static_cast<double>(now()));
}

// ---------------------------------------------------------------- the contact bar

void MessageScreen::setPresence(bool online) {
    // The presence clip shows frame 1 for online and frame 2 for offline.
    if (auto p = std::dynamic_pointer_cast<pf::MovieClip>(part("contactBar/presence")))
        p->gotoAndStop(online ? 1 : 2);
}

// Block and unblock are opposites, so exactly one of them is asked to show. Add needs a partner
// who is neither friend nor blocked: a blocked stranger shows only unblock, a friend only block.
void MessageScreen::setButtons() {
    show("contactBar/addButton", !isFriend && !isBlocked);
    show("contactBar/unblockButton", isBlocked);
    show("contactBar/blockButton", !isBlocked);
}

void MessageScreen::onPlayerData(const pf::Value& answer) {
    if (!answer.isList()) {
        // A null answer is passed over in silence; any other value that is not a list is logged.
        // Either way the buttons keep their state.
        if (!answer.isNullish()) messageScreenLog().warn("player data of {} is not a list", nick);
        return;
    }
    const auto& l = *answer.list();
    // The friend flag is the fifth-from-start list's index 3 and the blocked flag index 4; a
    // shorter list leaves the missing flag false instead of reading past the end.
    isFriend = l.size() > 3 && l[3].toBoolean();
    isBlocked = l.size() > 4 && l[4].toBoolean();
    setButtons();
}

// Sends one action about the partner. The callers' onAnswer captures this, so it runs only while
// alive_ still says the screen exists; without a connection controller nothing is sent.
void MessageScreen::act(const std::string& method, std::function<void()> onAnswer) {
    auto* c = DIVUSharedController::getInstance();
    if (!c) return;
    std::weak_ptr<bool> alive = alive_;
    // The answer's value is not examined: any answer, an error's included, completes the action.
    c->propagateMethodCallback(method,
                               [alive, onAnswer = std::move(onAnswer)](const pf::Value&) {
                                   if (auto a = alive.lock(); a && *a) onAnswer();
                               },
                               {pf::Value(nick)});
}

void MessageScreen::addFriend() {
    act("MobileLoginHandler.addFriend", [this] {
        showOverlay(ResourceBundle::get("friendAdded", nick));
        show("contactBar/addButton", false);
        // Remembered so that a later unblock does not offer to add this partner again.
        isFriend = true;
        show("contactBar/blockButton", true);
        show("contactBar/unblockButton", false);
    });
}

void MessageScreen::blockUser() {
    act("MobileLoginHandler.blockUser", [this] {
        showOverlayInStage(ResourceBundle::get("userBlocked", nick));
        show("contactBar/addButton", false);
        show("contactBar/unblockButton", true);
        show("contactBar/blockButton", false);
    });
    // The two buttons swap at once, before the answer; the answer then sets the same state and
    // hides the add button too.
    show("contactBar/unblockButton", true);
    show("contactBar/blockButton", false);
}

void MessageScreen::unblockUser() {
    act("MobileLoginHandler.unblockUser", [this] {
        showOverlay(ResourceBundle::get("userUnblocked", nick));
        // A friend who was blocked stays a friend, so add returns only for a partner who is not
        // one.
        if (!isFriend) show("contactBar/addButton", true);
        show("contactBar/blockButton", true);
        show("contactBar/unblockButton", false);
    });
}

void MessageScreen::clearConversation() {
    std::weak_ptr<bool> alive = alive_;
    showOptionDialog(
        ResourceBundle::get("doYouWantToClearMessages", nick),
        [alive, this](pf::Event&) {
            if (optionDialogMc && optionDialogMc->parent())
                optionDialogMc->parent()->removeChild(optionDialogMc.get());
            auto a = alive.lock();
            if (!a || !*a) return;
            if (auto s = store()) s->clearConversation(nick);
            // Each bubble is taken off its parent before the list is emptied, because the list is
            // the means of finding them.
            for (const auto& b : bubbles_)
                if (b->parent()) b->parent()->removeChild(b.get());
            bubbles_.clear();
            // New bubbles start again near the top, at 186 in portrait or 80 in landscape; the
            // content's y must go back to 0 with it, since every bubble had moved it.
            offsetY = clearedOffset(landscape_);
            content_->setY(0);
        },
        [this](pf::Event&) {
            if (optionDialogMc && optionDialogMc->parent())
                optionDialogMc->parent()->removeChild(optionDialogMc.get());
        },
        ResourceBundle::get("yes"), ResourceBundle::get("no"), "", true);
}

void MessageScreen::report() {
    // chatText still holds the lines of a conversation cleared since the view opened, so they are
    // part of the report.
    if (Screen* a = activeScreen()) a->openFlagra({nick}, chatText);
}

void MessageScreen::openProfile() {
    Screen* a = activeScreen();
    // When the screen under this one is already a player card, going back to it avoids stacking a
    // second card on top.
    if (a && a->parentScreen() && a->parentScreen()->is(ScreenKind::UserInteraction)) {
        goBack();
        return;
    }
    switchTo(std::make_shared<UserInteractionScreen>(nick));
}

// ---------------------------------------------------------------- the portrait keyboard

void MessageScreen::keyboardUp() {
    // The lift is relative to the present position, so a second call while raised would move the
    // view up twice.
    if (landscape_ || keyboardRaised) return;
    // The clip's y is in its parent's units, so the lift is scaled: at scaleY 1.5 the clip moves
    // up 780. The background and contact bar are children inside the clip and take the plain 520
    // to cancel it.
    clip_->setY(clip_->y() - KEYBOARD_LIFT * clip_->scaleY());
    // The background's tap, which lowers the keyboard, stays where it was on the screen.
    tapAreaShift = 0;
    if (auto bg = part("bg")) {
        bg->setY(bg->y() + KEYBOARD_LIFT);
        // Records what was really moved, so keyboardDown takes back exactly that, or 0 when there
        // was no background.
        tapAreaShift = KEYBOARD_LIFT;
    }
    if (auto bar = part("contactBar")) bar->setY(bar->y() + KEYBOARD_LIFT);
    // A short conversation stays in sight above the keyboard.
    if (content_ && drag_ && content_->height() < SHORT_CONTENT) {
        // Content of 400 or more is left alone, since its end rises with the clip.
        content_->setY(content_->y() + KEYBOARD_LIFT);
        auto area = drag_->panelBounds();
        // The portrait area shrinks from 600 to 200 while the keyboard is up; area is a local
        // copy, so it must be handed back with setPanelBounds.
        area.height = scrollHeight(landscape_) - KEYBOARD_SCROLL_CUT;
        drag_->setPanelBounds(area);
    }
    keyboardRaised = true;
}

void MessageScreen::keyboardDown() {
    // Without a lift to undo, the subtractions below would push the view off its place.
    if (!keyboardRaised) return;
    if (auto* stage = getStage()) stage->setFocus(nullptr);
    if (auto bar = part("contactBar")) bar->setY(bar->y() - KEYBOARD_LIFT);
    clip_->setY(clip_->y() + KEYBOARD_LIFT * clip_->scaleY());
    if (auto bg = part("bg")) bg->setY(bg->y() - tapAreaShift);
    tapAreaShift = 0;
    if (content_ && drag_) {
        // Drops the push given to a short conversation; scrollToEnd then places long content at
        // its end again, once the full height is restored.
        content_->setY(0);
        auto area = drag_->panelBounds();
        area.height = scrollHeight(landscape_);
        drag_->setPanelBounds(area);
        scrollToEnd();
    }
    keyboardRaised = false;
}

}  // namespace zt
