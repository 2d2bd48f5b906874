/*
 * Shows a user's friends as a scrolling list of rows, online ones first, and opens conversations
 * from it. init builds the view and asks the server for the friends; onGotFriends sorts the answer
 * into two alias lists and makes the rows. Those lists are the source: a filter or a change of
 * presence rebuilds the rows from them, while friendEntryMap finds the present row of an alias for
 * a message, typing sign or location. A friend chosen before the answer is in is remembered and
 * opened afterwards. Server answers that come after the screen's end are stopped by a shared flag.
 */
#include "graphics/chat/messaging/FriendListScreen.h"

#include <algorithm>

#include "connection/DIVUSharedController.h"
#include "game/DIVUUser.h"
#include "graphics/chat/Chat.h"
#include "graphics/chat/ChatText.h"
#include "graphics/chat/MessageScreen.h"
#include "graphics/chat/messaging/ConversationList.h"
#include "graphics/chat/messaging/Falatrix.h"
#include "graphics/chat/messaging/FriendsClips.h"
#include "graphics/chat/messaging/PrivateMessages.h"
#include "graphics/chat/messaging/UserInteractionScreen.h"
#include "graphics/component/DragableObject.h"
#include "graphics/menu/TopMenu.h"
#include "graphics/screen/ScreenHooks.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"
#include "utils/Logger.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

Logger& friendListLog() {
    return Logger::getLogger("graphics::FriendListScreen");
}

constexpr int FRIEND_LIST_ENTER = 13;

bool listed(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

void friendListRemove(std::vector<std::string>& v, const std::string& s) {
    v.erase(std::remove(v.begin(), v.end(), s), v.end());
}

/// The aliases of one list of the friends answer; anything but a text alias is dropped with a line.
std::vector<std::string> aliasesOf(const pf::Value& v) {
    std::vector<std::string> out;
    if (!v.isList()) return out;
    for (const auto& a : *v.list()) {
        if (!a.isText() || a.text().empty()) {
            friendListLog().warn("a friend without an alias in the friends answer; dropped");
            continue;
        }
        bool valid = true;
        std::string alias = ChatText::sanitized(a.text(), &valid);
        if (!valid) friendListLog().warn("a friend's alias was not valid UTF-8; its bad bytes are replaced");
        // Compared after the cleaning, so two raw aliases that become the same text give one
        // entry, as friendEntryMap holds one row per alias.
        if (!listed(out, alias)) out.push_back(std::move(alias));
    }
    return out;
}

pf::TextFieldPtr textOf(const pf::MovieClipPtr& row, const std::string& name) {
    return row ? std::dynamic_pointer_cast<pf::TextField>(row->getChildByName(name)) : nullptr;
}

}  // namespace

// Built on first use with a default that just logs, so openPlayerSearch can be called even if
// setRoad has not run.
FriendListScreen::Road& FriendListScreen::road() {
    static Road r = [] {
        Road d;
        d.openPlayerSearch = [](Screen&) { friendListLog().warn("no player search in this app"); };
        return d;
    }();
    return r;
}

void FriendListScreen::setRoad(Road given) {
    if (given.openPlayerSearch) road().openPlayerSearch = std::move(given.openPlayerSearch);
}

// Server answers hold alive_ weakly and test it before touching this screen, since they may arrive
// after its end.
FriendListScreen::FriendListScreen() : alive_(std::make_shared<bool>(true)) {}

FriendListScreen::~FriendListScreen() {
    *alive_ = false;
    if (shared && !shared->isClosed()) shared->close();
}

// The returned list may have no rows yet, as the friends come with the server's answer;
// selectFriend can still be called on it at once, since it keeps the alias until then. Null
// without an active screen or a signed-in user.
std::shared_ptr<FriendListScreen> FriendListScreen::open() {
    Screen* active = activeScreen();
    if (!active || Falatrix::me().empty()) {
        friendListLog().warn("the friend list needs a signed-in user and a screen to open on");
        return nullptr;
    }
    auto list = std::make_shared<FriendListScreen>();
    active->addScreen(list);
    return list;
}

std::string FriendListScreen::me() const {
    return Falatrix::me();
}

bool FriendListScreen::hasClassAvailableForInvocation(const std::string& className) const {
    return className == "Falatrix" || className == "MessageScreen";
}

const pf::MethodTable& FriendListScreen::methodTable() const {
    // Built once, on the first call. The texts are the names by which the methods are called, so
    // renaming a method here must leave its text unchanged.
    static const pf::MethodTable t =
        pf::MethodTable::of<FriendListScreen>()
            .add("onPrivateMessage", &FriendListScreen::onPrivateMessage, {pf::Value::number(0)})
            .add("onUserOnline", &FriendListScreen::onUserOnline)
            .add("onUserOffline", &FriendListScreen::onUserOffline)
            .add("onTypingMessage", &FriendListScreen::onTypingMessage)
            .add("onUserLocationChange", &FriendListScreen::onUserLocationChange)
            .add("getFalatrixFriendsLocation", &FriendListScreen::getFalatrixFriendsLocation)
            .add("showInviteGameNotification", &FriendListScreen::showInviteGameNotification)
            .add("onChangeMyStatus", &FriendListScreen::onChangeMyStatus)
            .add("onConfirmedFriend", &FriendListScreen::onConfirmedFriend);
    return t;
}

pf::DisplayObjectPtr FriendListScreen::part(const std::string& path) const {
    return Chat::childAt(background, path);
}

// ---------------------------------------------------------------- life cycle

void FriendListScreen::init() {
    // Kept for the life of this view: row size, offsets and the way conversations open depend on
    // it, and reinit compares it with the present orientation.
    landscape_ = isLandscape();
    if (background && background->parent()) background->parent()->removeChild(background.get());
    background = FriendsClips::friendListBackground(landscape_);
    addChild(background);
    scaleObj(background.get());
    // The lobby's top bar stands over the list.
    background->setY(background->y() + TopMenu::barHeight(landscape_) * background->scaleY());
    createShared();
    if (getMaxH() < 1137 + 65) ScreenHooks::hooks().destroyAd(true);
    initList();
    TopMenu::placeOn(*this, topBar);
    scaleObj(topBar.get());
    Screen::init();
}

void FriendListScreen::initList() {
    // From here until onGotFriends sets it again, selectFriend just remembers its alias. The map
    // and the selected row are emptied because they belong to the former view.
    loaded = false;
    friendEntryMap.clear();
    lastSelectedFriend.reset();
    const double w = FriendsClips::listWidth(landscape_), h = visibleHeight(landscape_);
    auto host = std::make_shared<pf::Sprite>();
    host->setName("rows");
    host->graphics().beginFill(0xFFFFFF);
    host->graphics().drawRect(0, 0, w, h);
    host->graphics().endFill();
    host->setY(rowsTop(landscape_));
    std::dynamic_pointer_cast<pf::Sprite>(part("bg"))->addChild(host);
    std::weak_ptr<bool> alive = alive_;
    // One callback turns clickEnabled off, the other turns it on again 0.1 s later; rows ignore
    // clicks in between, so the release that ends a drag does not open a conversation.
    drag_ = std::make_unique<DragableObject>(
        host, nullptr, nullptr,
        [alive, this](pf::Event*) {
            if (auto a = alive.lock(); a && *a) owner().delayedCall(0.1, [this] { clickEnabled = true; });
        },
        [this](pf::Event*) { clickEnabled = false; }, false, true, pf::Rectangle(0, 0, w, h), -1, true);
    container_ = drag_->_container;
    rowOffset_ = firstOffset(landscape_);

    if (auto title = std::dynamic_pointer_cast<pf::TextField>(part("title")))
        title->setText(ChatText::upper(ResourceBundle::get("friendListTitle")));
    if (landscape_) {
        auto field = std::dynamic_pointer_cast<pf::TextField>(part("search/nick"));
        const std::string placeholder = ResourceBundle::get("research");
        if (field) {
            field->setText(placeholder);
            part("search")->addEventListener(pf::MouseEvent::CLICK, [this, field, placeholder](pf::Event&) {
                if (auto* stage = getStage()) stage->setFocus(field.get());
                if (field->text() == placeholder) field->setText("");
            });
            field->addEventListener(pf::KeyboardEvent::KEY_UP, [this, field](pf::Event& e) {
                auto* k = dynamic_cast<pf::KeyboardEvent*>(&e);
                if (k && k->keyCode == FRIEND_LIST_ENTER) {
                    // The lambda takes unsigned char, because tolower is undefined for the
                    // negative values that bytes of UTF-8 text can have as plain char.
                    std::string text = field->text();
                    std::transform(text.begin(), text.end(), text.begin(),
                                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
                    filterSearch(text);
                }
            });
        }
    }
    part("noFriends")->setVisible(false);
    part("invite")->setVisible(false);
    if (auto t = std::dynamic_pointer_cast<pf::TextField>(part("invite/txt")))
        t->setText(ResourceBundle::get("gameMenuModernSearchPlayer"));
    if (auto t = std::dynamic_pointer_cast<pf::TextField>(part("noFriends")))
        t->setText(ResourceBundle::get("noFriends"));
    if (auto t = std::dynamic_pointer_cast<pf::TextField>(part("pickFriend/txt")))
        t->setText(ResourceBundle::get("friendListPickFriend"));

    // Set before the requests go out. The loading sign appears after 0.1 s if stopLoading has not
    // cleared the flag by then, so a quick answer shows no sign at all.
    loadingDue_ = true;
    owner().delayedCall(0.1, [this] {
        if (loadingDue_) showSimpleLoading();
    });
    auto* c = DIVUSharedController::getInstance();
    if (!c) return;
    c->propagateMethodCallback("MobileLoginHandler.getFalatrixFriends", [alive, this](const pf::Value& v) {
        if (auto a = alive.lock(); a && *a) onGotFriends(v);
    });
    c->propagateMethodCallback("MobileLoginHandler.getFalatrixFriendsLocation",
                               [alive, this](const pf::Value& v) {
                                   if (auto a = alive.lock(); a && *a) getFalatrixFriendsLocation(v);
                               });
}

void FriendListScreen::stopLoading() {
    loadingDue_ = false;
    removeSimpleLoading();
}

// Same orientation: rebuilt in place. A changed one needs other clips and offsets, so a new screen
// takes this one's place.
void FriendListScreen::reinit() {
    if (isLandscape() == landscape_) {
        init();
        return;
    }
    // Holds the screen until the end of the method, as goBack may drop the last other reference to
    // it. The active screen asked for afterwards is the one to take the new list.
    auto keep = self();
    goBack();
    if (Screen* a = activeScreen()) a->addScreen(std::make_shared<FriendListScreen>());
}

void FriendListScreen::goBack() {
    if (msgScreen) {
        auto m = msgScreen;
        // Let go before close runs, so that anything close calls back into finds no conversation
        // here.
        msgScreen.reset();
        if (!m->deleted) m->close(false);
    }
    Screen::goBack();
}

void FriendListScreen::destroy() {
    if (msgScreen) msgScreen->deInit();
    if (shared && !shared->isClosed()) shared->close();
}

// ---------------------------------------------------------------- the rows

void FriendListScreen::onGotFriends(const pf::Value& answer) {
    // The answer is a list with the online aliases first and the offline ones second; a missing
    // list counts as empty. Any other answer ends the loading sign and leaves the rows and loaded
    // as they were.
    if (!answer.isList()) {
        if (!answer.isNullish())
            friendListLog().warn("the friends answer is not a list of two lists; ignored");
        stopLoading();
        return;
    }
    const auto& lists = *answer.list();
    friendListOnline = aliasesOf(lists.size() > 0 ? lists[0] : pf::Value());
    friendListOffline = aliasesOf(lists.size() > 1 ? lists[1] : pf::Value());
    // An alias in both lists counts as online. Left in both it would get two rows, of which
    // friendEntryMap knows just the later.
    for (const auto& a : friendListOnline) friendListRemove(friendListOffline, a);
    // People with a stored conversation who are not friends come after the offline friends.
    if (auto s = Falatrix::messagesOfUser())
        for (const auto& p : s->partners())
            if (!p.empty() && !listed(friendListOnline, p) && !listed(friendListOffline, p))
                friendListOffline.push_back(p);
    populateFriendList(friendListOnline, true);
    populateFriendList(friendListOffline, false);
    if (friendListOnline.empty() && friendListOffline.empty()) {
        part("noFriends")->setVisible(true);
        // With nobody to choose, the conversation's side has nothing to offer.
        if (auto pick = part("pickFriend")) pick->setVisible(false);
        auto invite = part("invite");
        invite->setVisible(true);
        invite->removeEventListeners(pf::MouseEvent::CLICK);
        invite->addEventListener(pf::MouseEvent::CLICK, [this](pf::Event& e) {
            e.stopPropagation();
            road().openPlayerSearch(*this);
        });
    }
    // Must be set before the remembered alias is used below, or selectFriend would store it again.
    loaded = true;
    stopLoading();
    owner().delayedCall(0.1, [] { removeSimpleLoading(); });
    if (!nick.empty()) {
        // Copied and cleared first, so that a later answer does not open the same conversation
        // again.
        const std::string pending = nick;
        nick.clear();
        selectFriend(pending);
    }
}

void FriendListScreen::populateFriendList(const std::vector<std::string>& aliases, bool online) {
    for (const auto& a : aliases) addRow(a, online);
}

void FriendListScreen::addRow(const std::string& alias, bool online) {
    auto row = FriendsClips::friendListEntry(landscape_);
    row->setY(rowOffset_);
    // Landscape rows overlap by 6: a row height of 100 steps by 94, in portrait by 100.
    rowOffset_ += FriendsClips::rowHeight(landscape_) - (landscape_ ? 6 : 0);
    textOf(row, "userName")->setText(alias);
    if (auto h = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(row->getChildByName("avatar"))) {
        if (auto img = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(h->getChildByName("image")))
            DIVUUser::getUserAvatar(alias, img);
        if (landscape_)
            h->addEventListener(pf::MouseEvent::CLICK, [this, alias](pf::Event& e) {
                // Keeps the click from the row, which would open the conversation as well.
                e.stopPropagation();
                openUserProfile(alias);
            });
    }
    if (auto s = Falatrix::messagesOfUser()) {
        const auto h = s->history(alias);
        if (!h.empty()) {
            if (auto f = textOf(row, "lastMsg")) ChatText::fitLine(*f, h.back().text);
            textOf(row, "time")->setText(MessageScreen::formatTime(static_cast<int64_t>(h.back().time)));
        }
    }
    // Frame 1 is online, frame 2 offline; openConversation reads the frame back to learn the
    // presence.
    std::static_pointer_cast<pf::MovieClip>(row->getChildByName("status"))->gotoAndStop(online ? 1 : 2);
    row->addEventListener(pf::MouseEvent::CLICK, [this, alias](pf::Event& e) {
        e.stopPropagation();
        if (!clickEnabled) return;
        openConversation(alias);
    });
    // After a rebuild lastSelectedFriend is still the removed clip of the former list. Comparing
    // names finds its successor, and highlight then moves on to the new clip.
    if (landscape_ && lastSelectedFriend && textOf(lastSelectedFriend, "userName")->text() == alias)
        highlight(row);
    container_->addChild(row);
    friendEntryMap[alias] = row;
}

void FriendListScreen::highlight(const pf::MovieClipPtr& row) {
    if (lastSelectedFriend && lastSelectedFriend != row)
        if (auto bg = lastSelectedFriend->getChildByName("bg")) bg->setVisible(false);
    if (row)
        if (auto bg = row->getChildByName("bg")) bg->setVisible(true);
    lastSelectedFriend = row;
}

// Keeps both alias lists whole and makes new rows for the matches, so an empty text brings
// everyone back. The presence changes use this to move a row between the two groups.
void FriendListScreen::filterSearch(const std::string& text) {
    std::vector<std::string> online, offline;
    for (const auto& a : friendListOnline)
        if (text.empty() || a.find(text) != std::string::npos) online.push_back(a);
    for (const auto& a : friendListOffline)
        if (text.empty() || a.find(text) != std::string::npos) offline.push_back(a);
    container_->removeChildren();
    pf::Tween::to(*container_, 0.7, {{"y", 0}});
    // Without this the new rows would start below the place where the old ones ended. The map is
    // cleared too, as it points to clips just removed.
    rowOffset_ = firstOffset(landscape_);
    friendEntryMap.clear();
    populateFriendList(online, true);
    populateFriendList(offline, false);
}

// ---------------------------------------------------------------- conversations

void FriendListScreen::selectFriend(const std::string& alias) {
    if (!loaded) {
        nick = alias;
        return;
    }
    auto it = friendEntryMap.find(alias);
    if (it != friendEntryMap.end()) {
        highlight(it->second);
    } else if (!listed(friendListOnline, alias) && !listed(friendListOffline, alias)) {
        // An unknown alias joins the online list without a row; the next filterSearch gives it
        // one.
        friendListOnline.push_back(alias);
    }
    openMsgScreen(alias);
}

// In landscape the row is marked and the conversation replaces the one already open; in portrait a
// new message screen goes on top of this one.
void FriendListScreen::openConversation(const std::string& alias) {
    if (landscape_) {
        auto it = friendEntryMap.find(alias);
        highlight(it != friendEntryMap.end() ? it->second : nullptr);
        openMsgScreen(alias);
        return;
    }
    auto m = std::make_shared<MessageScreen>(alias);
    msgScreen = m;
    addScreen(m);
    // Frame 2 means offline, and the new screen is told so once it has been added; with frame 1 or
    // no row nothing is passed on.
    auto it = friendEntryMap.find(alias);
    if (it != friendEntryMap.end() &&
        std::static_pointer_cast<pf::MovieClip>(it->second->getChildByName("status"))->currentFrame() == 2)
        m->onUserOffline(alias);
}

void FriendListScreen::openMsgScreen(const std::string& alias) {
    // Closed before the active screen is asked for, since the open conversation may be that very
    // screen.
    if (msgScreen && !msgScreen->deleted) msgScreen->close(false);
    auto m = std::make_shared<MessageScreen>(alias);
    msgScreen = m;
    Screen* active = activeScreen();
    (active ? active : this)->addScreen(m, true);
    m->checkNotificationOnOpenMsg();
    // The notification count on the bar follows.
    if (Screen* now = activeScreen())
        if (auto bar = std::dynamic_pointer_cast<TopMenu>(now->getTopMenu())) bar->checkifIsLogedin();
}

void FriendListScreen::openUserProfile(const std::string& alias) {
    Screen* a = activeScreen();
    if (a && a->parentScreen() && a->parentScreen()->is(ScreenKind::UserInteraction)) {
        goBack();
        return;
    }
    addScreen(std::make_shared<UserInteractionScreen>(alias), true);
}

// ---------------------------------------------------------------- called by the server

void FriendListScreen::onPrivateMessage(const std::string& user, const std::string& msg, double time) {
    // An open conversation gets the message as it came; the row gets a sanitised, fitted line. A
    // sender without a row reaches just the conversation.
    if (auto* m = dynamic_cast<MessageScreen*>(activeScreen())) m->onPrivateMessage(user, msg, time);
    auto it = friendEntryMap.find(user);
    if (it == friendEntryMap.end()) return;
    if (auto f = textOf(it->second, "lastMsg")) ChatText::fitLine(*f, ChatText::sanitized(msg));
    textOf(it->second, "time")->setText(MessageScreen::formatTime(static_cast<int64_t>(time)));
}

void FriendListScreen::onUserOnline(const std::string& user) {
    if (!friendEntryMap.count(user)) return;
    // Taken from both lists before it is added, so the alias stands in one list once, at its end.
    // The rebuild then gives the row its new place and status frame.
    friendListRemove(friendListOnline, user);
    friendListRemove(friendListOffline, user);
    friendListOnline.push_back(user);
    filterSearch("");
    if (auto* m = dynamic_cast<MessageScreen*>(activeScreen())) m->onUserOnline(user);
}

void FriendListScreen::onUserOffline(const std::string& user) {
    if (!friendEntryMap.count(user)) return;
    friendListRemove(friendListOnline, user);
    friendListRemove(friendListOffline, user);
    friendListOffline.push_back(user);
    filterSearch("");
    if (auto* m = dynamic_cast<MessageScreen*>(activeScreen())) m->onUserOffline(user);
}

void FriendListScreen::onTypingMessage(const std::string& user, const std::string& cmd) {
    auto it = friendEntryMap.find(user);
    if (it == friendEntryMap.end()) return;
    auto f = textOf(it->second, "lastMsg");
    // Any command but "clr" and "done" counts as writing. The text takes the place of the last
    // message in the row.
    if (cmd == "clr")
        f->setText("");
    else if (cmd == "done")
        f->setText(ResourceBundle::get("wroteMsg"));
    else
        f->setText(ResourceBundle::get("writing"));
}

void FriendListScreen::onUserLocationChange(const std::string& alias, const std::string& location) {
    // A map of one entry lets a single change take the same way as the full answer, with the same
    // checks.
    auto m = pf::Map::make();
    m->put(alias, pf::Value(location));
    getFalatrixFriendsLocation(pf::Value(m));
}

void FriendListScreen::getFalatrixFriendsLocation(const pf::Value& locations) {
    if (!locations.isMap()) {
        if (!locations.isNullish()) friendListLog().warn("the friends' locations are not a map; ignored");
        stopLoading();
        return;
    }
    for (const auto& [alias, where] : locations.map()->entries()) {
        auto it = friendEntryMap.find(alias);
        // An alias without a row, or a place that is not a text, is passed over and the rest still
        // go in.
        if (it == friendEntryMap.end() || !where.isText()) continue;
        // Sanitised before it is cut, so the cut works on valid UTF-8.
        textOf(it->second, "location")
            ->setText(
                ConversationList::cutLocation(ChatText::sanitized(where.text()), locationCut(landscape_)));
    }
}

void FriendListScreen::showInviteGameNotification(const std::string& from, const std::string& gameType,
                                                  const std::string& roomType, int table) {
    if (auto* f = Falatrix::current())
        f->showInviteGameNotification(from, gameType, roomType, table);
    else
        friendListLog().warn("an invitation of {} with no messaging service; dropped", from);
}

}  // namespace zt
