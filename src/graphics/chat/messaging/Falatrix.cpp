/*
 * Receives the server's calls about private messages, friends and the own status, and turns them
 * into stored messages, notifications, dialogs or screen refreshes. The calls arrive by name
 * through the method table of one instance, which lives in a single slot and owns the endpoint of
 * its connection. A message is cleaned, stored and counted before a notification is considered,
 * unless the messaging screen takes it over. A friend request goes from the dialog to the server,
 * and the server's reply refreshes the active screen. The own status and the nick of the last
 * request are static, so they outlive an instance.
 */
#include "graphics/chat/messaging/Falatrix.h"

#include <cmath>

#include "connection/DIVUShared.h"
#include "connection/DIVUSharedController.h"
#include "game/DIVUUser.h"
#include "graphics/chat/ChatText.h"
#include "graphics/chat/messaging/FalatrixInternal.h"
#include "graphics/chat/messaging/FalatrixScreen.h"
#include "graphics/chat/messaging/MessagingView.h"
#include "graphics/chat/messaging/PrivateMessages.h"
#include "graphics/menu/TopMenu.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/Screen.h"
#include "platform/loop/EventLoop.h"
#include "utils/Logger.h"
#include "utils/NotificationManager.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

// The only owner of the instance. As a static inside a function it is built on first use, so it
// does not depend on the start-up order of other globals.
std::unique_ptr<Falatrix>& currentSlot() {
    static std::unique_ptr<Falatrix> instance;
    return instance;
}

// Null both when no screen is active and when the active one is not a messaging view, because
// dynamic_cast passes null through.
MessagingView* messagingOnTop() {
    return dynamic_cast<MessagingView*>(Screen::activeScreen());
}

}  // namespace

Logger& detail::falatrix::logger() {
    return Logger::getLogger("graphics::Falatrix");
}

// Returns false, showing nothing, when there is no active screen or its option dialog is still on
// stage, so a second question never replaces an open one.
bool detail::falatrix::ask(const std::string& text, std::function<void(pf::Event&)> onYes,
                           std::function<void(pf::Event&)> onNo, const std::string& title) {
    Screen* active = Screen::activeScreen();
    if (!active) return false;
    if (active->optionDialogMc && active->optionDialogMc->stage()) return false;
    // The button handlers are made before the dialog exists, so they share this box, which is
    // filled after the dialog is shown. The pointer inside is weak, so the handlers do not keep
    // the dialog alive.
    auto shown = std::make_shared<std::weak_ptr<Dialog>>();
    auto answer = [shown](std::function<void(pf::Event&)> then) {
        return [shown, then = std::move(then)](pf::Event& e) {
            e.stopPropagation();
            // The dialog leaves its parent before the answer runs, so the answer already works on
            // a screen without it.
            if (auto d = shown->lock(); d && d->parent()) d->parent()->removeChild(d.get());
            if (then) then(e);
        };
    };
    active->showOptionDialog(text, answer(std::move(onYes)), answer(std::move(onNo)),
                             ResourceBundle::get("yes"), ResourceBundle::get("no"), title, true);
    *shown = active->optionDialogMc;
    return active->optionDialogMc != nullptr;
}

std::string Falatrix::status = "ONLINE";
std::string Falatrix::dialogNick;

Falatrix::Falatrix(DIVUSharedController& controller)
    : endpoint_(std::make_unique<DIVUShared>(controller, this)) {
    // Each new instance reloads the status from the register, replacing what an earlier connection
    // left in the static.
    status = PrivateMessages::status(Register::getInstance());
}

Falatrix::~Falatrix() {
    close();
}

Falatrix* Falatrix::current() {
    return currentSlot().get();
}

// The old endpoint is closed before the new one is made, so the two are not open side by side.
void Falatrix::replaceCurrent(DIVUSharedController& controller) {
    closeCurrent();
    currentSlot() = std::make_unique<Falatrix>(controller);
}

void Falatrix::closeCurrent() {
    if (currentSlot()) currentSlot()->close();
    currentSlot().reset();
}

void Falatrix::close() {
    // The check lets closeCurrent() close explicitly and the destructor call this again right
    // after.
    if (endpoint_ && !endpoint_->isClosed()) endpoint_->close();
}

bool Falatrix::hasClassAvailableForInvocation(const std::string& className) const {
    return className == "Falatrix";
}

const pf::MethodTable& Falatrix::methodTable() const {
    static const pf::MethodTable t =
        pf::MethodTable::of<Falatrix>()
            .add("onPrivateMessage", &Falatrix::onPrivateMessage, {pf::Value::number(0)})
            .add("onConfirmFriendAdd", &Falatrix::onConfirmFriendAdd)
            .add("onConfirmedFriend", &Falatrix::onConfirmedFriend)
            .add("showInviteGameNotification", &Falatrix::showInviteGameNotification)
            .add("onChangeMyStatus", &Falatrix::onChangeMyStatus)
            .add("onTypingMessage", &Falatrix::onTypingMessage)
            .add("onUserLocationChange", &Falatrix::onUserLocationChange)
            .add("onUserOnline", &Falatrix::onUserOnline)
            .add("onUserOffline", &Falatrix::onUserOffline)
            .add("onRemoveFriend", &Falatrix::onRemoveFriend);
    return t;
}

std::string Falatrix::me() {
    auto user = DIVUUser::getInstance();
    return user ? user->alias : std::string();
}

std::unique_ptr<PrivateMessages> Falatrix::messagesOfUser() {
    const std::string alias = me();
    // Without an alias there is no user to store for, so callers must test the result for null.
    if (alias.empty()) return nullptr;
    return std::make_unique<PrivateMessages>(Register::getInstance(), alias);
}

// ---------------------------------------------------------------- messages

void Falatrix::onPrivateMessage(const std::string& user, const std::string& text, double time) {
    // Only the messaging screen stores and counts a message itself, when it shows that conversation or
    // its list; every other screen leaves the message to this service.
    auto* screen = dynamic_cast<FalatrixScreen*>(Screen::activeScreen());
    if (screen && screen->takesMessageFrom(user)) return;
    bool valid = true;
    const std::string msg = ChatText::sanitized(text, &valid);
    if (!valid)
        detail::falatrix::logger().warn(
            "a private message from {} was not valid UTF-8; its bad bytes are replaced", user);
    time = ChatText::sentTime(time, pf::EventLoop::current().wallNow());
    auto messages = std::make_unique<PrivateMessages>(Register::getInstance(), me());
    // The cleaned text is what goes to the server and into the store, not the raw bytes received.
    endpoint_->propagateMethod("MobileLoginHandler.sendFalatrixNotification",
                               {pf::Value(user), pf::Value(msg)});
    messages->storeReceived(user, msg, time);
    messages->addPartner(user);
    messages->countUnread(user);
    // Silencing stops only the notification, as the message is stored and counted by now. Three
    // messages in a row from one sender are counted three times but announced once while the first
    // notification remains.
    if (messages->silenced(user) || messages->hasNotificationOf(user)) return;
    messages->addNotification({ResourceBundle::get("userSentYouAMessage", user), PrivateMessages::COLOUR,
                               PrivateMessages::LINK, user, PrivateMessages::CATEGORY});
    // The bar on screen recounts its notifications, so its badge shows the new one.
    if (Screen* active = Screen::activeScreen())
        if (auto bar = std::dynamic_pointer_cast<TopMenu>(active->getTopMenu())) bar->checkifIsLogedin();
}

void Falatrix::removeNotifications(const std::string& senderName) {
    if (auto messages = messagesOfUser()) messages->removeNotificationsOf(senderName);
}

// ---------------------------------------------------------------- friends

void Falatrix::onConfirmFriendAdd(const std::string& nick) {
    Screen* active = Screen::activeScreen();
    // No dialog is put over a running table; only the notification update is requested.
    if (active && active->isGameTable()) {
        NotificationManager::forceUpdate = true;
        return;
    }
    showConfirmFriendDialog(nick);
}

void Falatrix::onConfirmedFriend(const std::string& nick) {
    // An open friend list is rebuilt in place and gets no notification; elsewhere a notification
    // tells of the new friend.
    if (auto* view = messagingOnTop(); view && view->isFriendList()) {
        Screen::activeScreen()->reinit();
        return;
    }
    if (auto messages = messagesOfUser())
        messages->addNotification({ResourceBundle::get("onConfirmedFriend", nick), PrivateMessages::COLOUR,
                                   PrivateMessages::LINK, nick, PrivateMessages::CATEGORY});
    NotificationManager::forceUpdate = true;
}

void Falatrix::showConfirmFriendDialog(const std::string& nick) {
    dialogNick = nick;
    auto answer = [nick](bool accepted) {
        return [nick, accepted](pf::Event&) {
            // The controller is looked up when the button is tapped, not when the dialog opens,
            // since the connection may have changed in between. Both answers are sent, "no" with
            // accepted as false.
            auto* c = DIVUSharedController::getInstance();
            if (!c) return;
            c->propagateMethodCallback("MobileLoginHandler.confirmFriend",
                                       [accepted](const pf::Value&) { onFriendAdded(accepted); },
                                       {pf::Value(nick), pf::Value(accepted)});
        };
    };
    detail::falatrix::ask(ResourceBundle::get("wantToAddFriend", nick), answer(true), answer(false));
}

void Falatrix::onFriendAdded(bool accepted) {
    NotificationManager::forceUpdate = true;
    if (auto* view = messagingOnTop()) {
        // The view needs the nick, so it is told before the nick is cleared and before the screen
        // is rebuilt below.
        if (accepted) view->onConfirmedFriend(dialogNick);
        dialogNick.clear();
    }
    if (Screen* active = Screen::activeScreen()) active->reinit();
}

// ---------------------------------------------------------------- status and presence

void Falatrix::onChangeMyStatus(const std::string& s) {
    // An unknown value is logged and the previous status stays.
    if (s == "ONLINE" || s == "OFFLINE" || s == "INVISIBLE")
        status = s;
    else
        detail::falatrix::logger().warn("unknown messaging status from the server: {}", s);
}

// These calls are in the method table but change nothing here.
void Falatrix::onTypingMessage(const std::string&, const std::string&) {}
void Falatrix::onUserLocationChange(const std::string&, const std::string&) {}
void Falatrix::onUserOnline(const std::string&) {}
void Falatrix::onUserOffline(const std::string&) {}
void Falatrix::onRemoveFriend(const std::string&) {}

}  // namespace zt
