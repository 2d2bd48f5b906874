/*
 * Runs the life of a one-to-one conversation, from opening through a turn of the device to
 * leaving, answers the server's calls and makes the time labels. The first init builds the view,
 * asks for the partner's data, takes off the partner's notifications and then shows the stored
 * messages. The request's callback holds alive_ weakly and tests it before it touches the screen,
 * because an answer may come after the screen is gone.
 */
#include "graphics/chat/MessageScreen.h"

#include <ctime>
#include <memory>

#include <unicode/smpdtfmt.h>

#include "connection/DIVUSharedController.h"
#include "game/DIVUUser.h"
#include "game/GameFactory.h"
#include "graphics/chat/messaging/Falatrix.h"
#include "graphics/chat/messaging/FriendListScreen.h"
#include "graphics/chat/messaging/FriendsClips.h"
#include "graphics/chat/messaging/PrivateMessages.h"
#include "graphics/component/DragableObject.h"
#include "graphics/menu/TopMenu.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/shell/Entry.h"
#include "platform/loop/EventLoop.h"
#include "utils/Logger.h"
#include "utils/NotificationManager.h"
#include "utils/Register.h"

namespace zt {

namespace {

std::tm localOf(int64_t ms) {
    // The label works in whole seconds while the chat's times are in milliseconds.
    const std::time_t t = static_cast<std::time_t>(ms / 1000);
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}

std::string twoDigits(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

/// The short stand-alone month name of pt_BR ("jan.", "fev." ...), from ICU.
std::string shortMonth(int64_t ms) {
    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat f(icu::UnicodeString("LLL"), icu::Locale("pt", "BR"), status);
    // With no formatter the month is left empty, so the label falls back to the day number and a
    // space.
    if (U_FAILURE(status)) return {};
    icu::UnicodeString out;
    f.format(static_cast<UDate>(ms), out);
    std::string s;
    out.toUTF8String(s);
    return s;
}

}  // namespace

std::string MessageScreen::formatTime(int64_t ms) {
    auto* loop = pf::EventLoop::currentOrNull();
    // The event loop's clock is preferred, so labels agree with the times that now() gives to
    // messages; without a loop the system clock is used, in whole seconds.
    const int64_t now = loop ? loop->wallNow() : static_cast<int64_t>(std::time(nullptr)) * 1000;
    return formatTime(ms, now);
}

std::string MessageScreen::formatTime(int64_t ms, int64_t nowMs) {
    const std::tm at = localOf(ms), today = localOf(nowMs);
    // Day, month and year are all compared in local time: the 5th of last month, or 5 March of
    // last year, must not pass for today and show only an hour.
    if (at.tm_mday == today.tm_mday && at.tm_mon == today.tm_mon && at.tm_year == today.tm_year)
        return twoDigits(at.tm_hour) + ":" + twoDigits(at.tm_min);
    return std::to_string(at.tm_mday) + " " + shortMonth(ms);
}

// ---------------------------------------------------------------- the screen

MessageScreen::MessageScreen(std::string partner)
    : nick(std::move(partner)), alive_(std::make_shared<bool>(true)) {}

MessageScreen::~MessageScreen() {
    *alive_ = false;
    // Leaving may go through goBack, close and then the destructor; the isClosed test lets each of
    // them try without closing the endpoint twice.
    if (shared && !shared->isClosed()) shared->close();
}

std::string MessageScreen::me() {
    return Falatrix::me();
}

int64_t MessageScreen::now() {
    auto* loop = pf::EventLoop::currentOrNull();
    return loop ? loop->wallNow() : static_cast<int64_t>(std::time(nullptr)) * 1000;
}

std::unique_ptr<PrivateMessages> MessageScreen::store() const {
    return Falatrix::messagesOfUser();
}

bool MessageScreen::hasClassAvailableForInvocation(const std::string& className) const {
    return className == "MessageScreen";
}

// The strings are the names a remote call carries, so they must stay as they are even when a C++
// method is renamed. The table is static: one serves all the screens.
const pf::MethodTable& MessageScreen::methodTable() const {
    static const pf::MethodTable t =
        pf::MethodTable::of<MessageScreen>()
            .add("onPrivateMessage", &MessageScreen::onPrivateMessage, {pf::Value::number(0)})
            .add("onUserOnline", &MessageScreen::onUserOnline)
            .add("onUserOffline", &MessageScreen::onUserOffline)
            .add("onConfirmFriendAdd", &MessageScreen::onConfirmFriendAdd)
            .add("onTypingMessage", &MessageScreen::onTypingMessage)
            .add("onChangeMyStatus", &MessageScreen::onChangeMyStatus);
    return t;
}

// An empty landscape pane takes no message, not even one whose sender is empty.
bool MessageScreen::takesMessageFrom(const std::string& user) const {
    return !nick.empty() && user == nick;
}

void MessageScreen::init() {
    Screen::init();
    // reinit calls init again when the orientation has not changed; without this test the view,
    // its bubbles and the request would be made a second time.
    if (built_) return;
    built_ = true;
    // Fixed before build, which picks its art and sizes by it, and later compared by reinit to
    // tell whether the device turned.
    landscape_ = isLandscape();
    Entry::lockOrientationChange();
    createShared();
    ScreenHooks::hooks().destroyAd(true);
    build();
    TopMenu::placeOn(*this, topBar);
    scaleObj(topBar.get());
    // An empty landscape pane asks too: the server answers for the empty nick as for any other.
    if (auto* c = DIVUSharedController::getInstance()) {
        std::weak_ptr<bool> alive = alive_;
        c->propagateMethodCallback("MobileLoginHandler.requestPlayerData",
                                   [alive, this](const pf::Value& v) {
                                       if (auto a = alive.lock(); a && *a) onPlayerData(v);
                                   },
                                   {pf::Value(nick)});
    }
    checkNotificationOnOpenMsg();
    // Comes after build, since each stored message becomes a bubble in content_.
    history();
}

void MessageScreen::reinit() {
    if (isLandscape() == landscape_) {
        init();
        return;
    }
    // The device turned: the friend list takes over, and in landscape opens this conversation beside it.
    auto keep = self();
    // The nick is copied, and keep holds the screen, because goBack may drop the last other owner
    // while this method is still running.
    const std::string partner = nick;
    const bool land = isLandscape();
    if (auto* stage = getStage()) stage->setFocus(nullptr);
    goBack();
    // After goBack this is the screen that was underneath: a friend list there is used again,
    // otherwise a new one is put over it.
    Screen* active = activeScreen();
    if (!active) return;
    auto* list = dynamic_cast<FriendListScreen*>(active);
    if (!list) {
        auto fresh = std::make_shared<FriendListScreen>();
        active->addScreen(fresh);
        list = fresh.get();
    }
    // In portrait the list alone is shown; in landscape it opens the same partner in its pane.
    if (land && !partner.empty()) list->selectFriend(partner);
}

void MessageScreen::close(bool showParent) {
    if (shared && !shared->isClosed()) shared->close();
    Screen::close(showParent);
}

void MessageScreen::goBack() {
    // Lowered while the view is still there to be moved back and its focus released.
    if (keyboardRaised) keyboardDown();
    // Undoes the lock made in init, except during a game, when the orientation stays locked.
    if (!GameFactory::currentGame) Entry::unlockOrientationChange();
    if (shared && !shared->isClosed()) shared->close();
    Screen::goBack();
}

void MessageScreen::onHandleDeactivate(pf::Event* e) {
    if (keyboardRaised) keyboardDown();
    Screen::onHandleDeactivate(e);
}

void MessageScreen::onKeyboardActivate(pf::Event*) {
    keyboardUp();
}

void MessageScreen::onKeyboardDeactivate(pf::Event*) {
    keyboardDown();
}

void MessageScreen::checkNotificationOnOpenMsg() {
    auto s = store();
    // Nothing stored to take off means the top bar need not count again.
    if (!s || nick.empty() || !s->hasNotificationOf(nick)) return;
    s->removeNotificationsOf(nick, false);
    // The bar on screen counts its notifications again.
    if (Screen* active = activeScreen())
        if (auto bar = std::dynamic_pointer_cast<TopMenu>(active->getTopMenu())) bar->checkifIsLogedin();
}

// ---------------------------------------------------------------- called by the server

void MessageScreen::onUserOnline(const std::string&) {
    setPresence(true);
}

void MessageScreen::onUserOffline(const std::string&) {
    setPresence(false);
}

void MessageScreen::onConfirmFriendAdd(const std::string& requester) {
    Screen* active = activeScreen();
    if (active && active->isGameTable()) {
        // At a game table no dialog covers the play; the request is left to the notifications by
        // raising this flag.
        NotificationManager::forceUpdate = true;
        return;
    }
    Falatrix::showConfirmFriendDialog(requester);
}

}  // namespace zt
