// The messaging screen: its life cycle, its endpoint and the conversation list.
#include "graphics/chat/messaging/FalatrixScreen.h"

#include <algorithm>
#include <cmath>

#include "connection/DIVUSharedController.h"
#include "extension/AdvertsExtension.h"
#include "extension/ExtensionManager.h"
#include "game/DIVUUser.h"
#include "game/GameFactory.h"
#include "graphics/chat/Chat.h"
#include "graphics/chat/ChatInteractions.h"
#include "graphics/chat/ChatText.h"
#include "graphics/chat/MessageScreen.h"
#include "graphics/chat/messaging/Falatrix.h"
#include "graphics/chat/messaging/FalatrixScreenInternal.h"
#include "graphics/chat/messaging/PrivateMessages.h"
#include "graphics/component/DragableObject.h"
#include "graphics/menu/TopMenu.h"
#include "graphics/screen/DesignSpace.h"
#include "graphics/screen/ScreenTopMenu.h"
#include "graphics/shell/Entry.h"
#include "graphics/table/ChatVocabulary.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/MouseEvent.h"
#include "platform/loop/EventLoop.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace fxscreen = detail::falatrixScreen;

namespace detail::falatrixScreen {

Logger& logger() {
    return Logger::getLogger("graphics::FalatrixScreen");
}

// The bar must exist, hang on a parent and be visible; a bar that was built but taken off the
// stage does not count. Decides on frame 7 in gotoFrame.
bool hasSideBars() {
    const auto& bar = DesignSpace::stageBg();
    return bar && bar->parent() && bar->visible();
}

// A null target is ignored, so callers can hand over the result of part() unchecked. The listener
// belongs to the given owner: those wired with viewWires_ end at its cancelAll(). Stopping the
// event keeps a tap on a row from also reaching listeners on its parents.
void onTap(const pf::DisplayObjectPtr& target, const pf::Owner& owner, std::function<void()> fn,
           const char* type) {
    if (!target) return;
    target->addEventListener(
        type,
        [fn = std::move(fn)](pf::Event& e) {
            e.stopPropagation();
            fn();
        },
        owner);
}

// Keeps the non-empty texts in their order and skips everything else: a list of "ana", 5 and ""
// gives just "ana". A value that is not a list gives an empty result.
std::vector<std::string> texts(const pf::Value& list) {
    std::vector<std::string> out;
    if (!list.isList()) return out;
    for (const auto& v : *list.list())
        if (v.isText() && !v.text().empty()) out.push_back(v.text());
    return out;
}

}  // namespace detail::falatrixScreen

// ------------------------------------------------------------------ layouts

FalatrixScreen::Layout FalatrixScreen::layoutNow() {
    // Landscape is decided first, so isUltraWide() only separates the two portrait layouts.
    if (isLandscape()) return Layout::Landscape;
    return isUltraWide() ? Layout::TallPortrait : Layout::Portrait;
}

// The last two numbers of each row are the list frame and the conversation frame, and they must
// match the frames of the screen's clip. Frame 7 has no row of its own: gotoFrame chooses it while
// the tall portrait metrics stay in force.
const FalatrixScreen::Metrics& FalatrixScreen::metrics(Layout layout) {
    static const Metrics portrait{740, 622, 398, 580, 916, 22, 1, 2};
    static const Metrics landscape{430, 1103, 500, 450, 434, 31, 3, 4};
    static const Metrics tall{740, 612, 398, 580, 1091, 22, 5, 6};
    switch (layout) {
        case Layout::Landscape:
            return landscape;
        case Layout::TallPortrait:
            return tall;
        default:
            return portrait;
    }
}

// ------------------------------------------------------------------ opening

FalatrixScreen::FalatrixScreen() {
    setName("FalatrixScreen");
    layout_ = layoutNow();
}

FalatrixScreen::~FalatrixScreen() = default;

std::shared_ptr<FalatrixScreen> FalatrixScreen::open() {
    Screen* active = activeScreen();
    if (!active) {
        fxscreen::logger().warn("no screen to open the messaging screen on");
        return nullptr;
    }
    return openOver(*active, "");
}

std::shared_ptr<FalatrixScreen> FalatrixScreen::openConversation(const std::string& nick) {
    Screen* active = activeScreen();
    if (!active || nick.empty()) return nullptr;
    return openOver(*active, nick);
}

// Both ways of opening end here; an empty nick leaves the screen on its conversation list. The
// signed-in name is required because init() builds the message store for it. The screen is added
// to its parent before the conversation is started.
std::shared_ptr<FalatrixScreen> FalatrixScreen::openOver(Screen& over, const std::string& nick) {
    if (Falatrix::me().empty()) {
        fxscreen::logger().warn("the messaging screen needs a signed-in user");
        return nullptr;
    }
    auto screen = std::make_shared<FalatrixScreen>();
    over.addScreen(screen);
    if (!nick.empty()) screen->initChatWith(nick);
    return screen;
}

std::string FalatrixScreen::me() const {
    return Falatrix::me();
}

int64_t FalatrixScreen::now() const {
    return pf::EventLoop::current().wallNow();
}

// The order matters: the conversation list is built on the message store, so the store comes
// first, and initChatList moves the clip that setUp creates. Passing true asks the server for the
// friends and their locations.
void FalatrixScreen::init() {
    Screen::init();
    messages_ = std::make_unique<PrivateMessages>(Register::getInstance(), me());
    lists_ = std::make_unique<ConversationList>(*messages_);
    curClassName = "FalatrixScreen";
    createShared();
    setUp();
    initChatList(true);
}

void FalatrixScreen::setUp() {
    // A second call keeps the existing clip, so it is not added twice.
    if (!clip_) {
        clip_ = pf::ClipLibrary::createAs<pf::MovieClip>("FalatrixScreen");
        if (!clip_) {
            fxscreen::logger().error("the messaging screen's clip is missing");
            // An empty clip with the same seven frames stands in, so that frame changes still work
            // and part() finds nothing, which its callers test for.
            clip_ = std::make_shared<pf::MovieClip>();
            clip_->setTotalFrames(7);
        }
        clip_->setName("clip");
        addChild(clip_);
        background = clip_;
    }
    initBackground();
}

// Calls addressed to "MessageScreen" are accepted too, so this screen can take what is meant for
// the one-to-one message screen.
bool FalatrixScreen::hasClassAvailableForInvocation(const std::string& className) const {
    return className == "FalatrixScreen" || className == "MessageScreen";
}

// The strings are the names by which the methods are invoked from outside, so renaming a C++
// method must leave its string as it is. The table is built once and shared by all instances.
const pf::MethodTable& FalatrixScreen::methodTable() const {
    static const pf::MethodTable table =
        pf::MethodTable::of<FalatrixScreen>()
            .add("onPrivateMessage", &FalatrixScreen::onPrivateMessage, {pf::Value::number(0)})
            .add("onUserOnline", &FalatrixScreen::onUserOnline)
            .add("onUserOffline", &FalatrixScreen::onUserOffline)
            .add("onUserLocationChange", &FalatrixScreen::onUserLocationChange)
            .add("getFalatrixFriendsLocation", &FalatrixScreen::getFalatrixFriendsLocation)
            .add("onConfirmedFriend", &FalatrixScreen::onConfirmedFriend)
            .add("onRemoveFriend", &FalatrixScreen::onRemoveFriend)
            .add("anonymousMessage", &FalatrixScreen::anonymousMessage)
            .add("initChatWith", &FalatrixScreen::initChatWith);
    return table;
}

// A screen covered by another one takes nothing. On the conversation list any sender is accepted,
// in a conversation only the partner; onPrivateMessage branches on the same two cases.
bool FalatrixScreen::takesMessageFrom(const std::string& user) const {
    if (activeScreen() != this) return false;
    return (isAtChat && user == chatWith) || isOnChatList;
}

// ------------------------------------------------------------------ parts of the clip

pf::DisplayObjectPtr FalatrixScreen::part(const std::string& path) const {
    return Chat::childAt(clip_, path);
}

// Null both when the path leads nowhere and when the part is not a text field.
pf::TextFieldPtr FalatrixScreen::field(const std::string& path) const {
    return std::dynamic_pointer_cast<pf::TextField>(part(path));
}

// Depends on isAtChat, so the mode flags must be set before rows or bubbles are added. Null until
// the panel of the current mode exists.
std::shared_ptr<pf::Sprite> FalatrixScreen::container() const {
    const auto& drag = isAtChat ? chatDrag_ : listDrag_;
    return drag ? drag->_container : nullptr;
}

void FalatrixScreen::gotoFrame(bool chat) {
    // The layout is read again here, so metrics() below and the panels built afterwards fit the
    // present orientation.
    layout_ = layoutNow();
    int frame = chat ? metrics().chatFrame : metrics().listFrame;
    // Only the conversation has a variant for side bars: on a tall portrait stage the list stays
    // on frame 5, while the conversation goes to 6 without bars and to 7 with them.
    if (chat && layout_ == Layout::TallPortrait && fxscreen::hasSideBars()) frame = 7;
    clip_->gotoAndStop(frame);
}

void FalatrixScreen::setTitle(const std::string& key) {
    if (auto t = field("title")) t->setText(ChatText::upper(ResourceBundle::get(key)));
}

// Must be called with true on every way out of a conversation; backToChatList, onClose and deInit
// do so. Switching on opens the global switch before asking for the ad, and switching off removes
// the ad before closing it.
void FalatrixScreen::enableBanner(bool on) {
    // The global switch goes with it: a banner asked for elsewhere stays off while a conversation is open.
    if (!ExtensionManager::hasInitialized()) return;
    auto& ads = ExtensionManager::getAds();
    if (on) {
        ads.setGlobalBannerEnabled(true);
        ads.showAd();
    } else {
        ads.destroyAd();
        ads.setGlobalBannerEnabled(false);
    }
}

// ------------------------------------------------------------------ the conversation list

void FalatrixScreen::newListPanel() {
    // Drops every tap wired for the previous view. Whatever remains visible has to be wired again:
    // the back button at the end of this method, the search by wireSearch and the new-chat button
    // by showEmptyOrRows.
    viewWires_.cancelAll();
    // The drag objects go before the panels they work on are taken out of the clip.
    listDrag_.reset();
    chatDrag_.reset();
    auto area = part("listArea");
    auto host = std::make_shared<pf::Sprite>();
    host->setName("listPanel");
    if (area) {
        host->setX(area->x());
        host->setY(area->y());
    }
    // Both panels are looked for, because this method also runs on the way back from a
    // conversation. The clip outlives its views, so an old panel would otherwise remain beneath
    // the new one.
    if (auto old = clip_->getChildByName("listPanel")) clip_->removeChild(old.get());
    if (auto old = clip_->getChildByName("chatPanel")) clip_->removeChild(old.get());
    const double w = area ? area->width() : 600;
    // The panel's size is the mask's and the drag's.
    host->graphics().beginFill(0xFFFFFF, 0);
    host->graphics().drawRect(0, 0, w, metrics().listH);
    host->graphics().endFill();
    clip_->addChild(host);
    listDrag_ = std::make_unique<DragableObject>(host, nullptr, nullptr, nullptr, nullptr, false, true,
                                                 pf::Rectangle(0, 0, w, metrics().listH), -1, true);
    // The y at which the next appended row goes. It starts over with the empty panel; the list of
    // rows itself is cleared by the callers.
    rowsBottom_ = 0;
    fxscreen::onTap(part("back"), viewWires_, [this] { onClose(); });
}

// Sets up the frame, the flags and an empty panel. With loading the rows come later, from
// onGotFriends; without it the caller draws them itself from the lists already held, as
// backToChatList does.
void FalatrixScreen::initChatList(bool loading) {
    gotoFrame(false);
    if (auto t = part("noResult")) t->setVisible(false);
    if (auto a = std::dynamic_pointer_cast<pf::Sprite>(part("myAvatar/picture")))
        DIVUUser::getUserAvatar(me(), a);
    if (auto s = part("search")) s->setVisible(true);
    if (auto e = part("emptyState")) e->setVisible(false);
    // The four flags describe one mode, so they change together, and before the panel is built and
    // filled, because container() and populateFriendList read them.
    isOnChatList = true;
    isAtNewChat = isAtSearch = isAtChat = false;
    newListPanel();
    wireSearch(false);
    setTitle("sideMenuFalatrix");
    if (!loading) return;
    auto* c = DIVUSharedController::getInstance();
    if (!c) {
        fxscreen::logger().warn("no connection: the conversation list shows what is stored");
        // Two empty lists go through the normal answer path, so stored conversations are still
        // shown without a connection.
        onGotFriends(pf::Value(pf::List::make({pf::Value(pf::List::make()), pf::Value(pf::List::make())})));
        return;
    }
    // An answer can arrive after the screen was closed. The weak pointer lets it be dropped then,
    // and does not keep the screen alive while waiting.
    std::weak_ptr<FalatrixScreen> weak = std::static_pointer_cast<FalatrixScreen>(self());
    owner().delayedCall(0.1, [] { showSimpleLoading(45); });
    c->propagateMethodCallback("MobileLoginHandler.getFalatrixFriends", [weak](const pf::Value& answer) {
        if (auto s = weak.lock()) s->onGotFriends(answer);
    });
    // The two answers may come in either order. Locations are kept in keysLocation and applied to
    // the rows that exist by then; onGotFriends applies them again once it has drawn its rows.
    c->propagateMethodCallback("MobileLoginHandler.getFalatrixFriendsLocation",
                               [weak](const pf::Value& answer) {
                                   if (auto s = weak.lock()) s->getFalatrixFriendsLocation(answer);
                               });
}

// Expects a list holding two lists of nicks; a missing one counts as empty. What happens next
// depends on where the user has gone meanwhile: a conversation is rebuilt, the conversation list
// is filled, and other views only have the spinner removed.
void FalatrixScreen::onGotFriends(const pf::Value& answer) {
    auto removeSpinner = [this] {
        removeSimpleLoading();
        // The spinner itself appears 0.1 late. An answer faster than that would remove nothing at
        // first and the spinner would then come up and stay, so it is removed a second time after
        // the same delay.
        owner().delayedCall(0.1, [] { removeSimpleLoading(); });
    };
    if (!answer.isList()) {
        // An error answer or a refusal: the lists stay as they are.
        if (!answer.isNull() && !answer.isUndefined())
            fxscreen::logger().warn("the friends answer is not a list: {}", answer.toText());
        removeSpinner();
        return;
    }
    const auto& l = *answer.list();
    lists_->onGotFriends(l.size() > 0 ? fxscreen::texts(l[0]) : std::vector<std::string>{},
                         l.size() > 1 ? fxscreen::texts(l[1]) : std::vector<std::string>{});
    usersMap.clear();
    // The user opened a conversation before the answer came, so that view is rebuilt from the new
    // lists and no rows are drawn.
    if (isAtChat) {
        removeSpinner();
        reinit();
        return;
    }
    if (!isOnChatList) {
        removeSpinner();
        return;
    }
    showEmptyOrRows();
    removeSpinner();
    setUsersLocation();
}

// Adds rows to whatever the panel holds and wires the new-chat button, so it must follow a fresh
// newListPanel(); otherwise rows and taps would be doubled.
void FalatrixScreen::showEmptyOrRows() {
    if (auto f = field("search/input_text")) f->setText(ResourceBundle::get("searchPlayer"));
    auto empty = std::dynamic_pointer_cast<pf::MovieClip>(part("emptyState"));
    auto newChat = part("newChat");
    if (lists_->empty()) {
        if (empty) {
            empty->setVisible(true);
            empty->gotoAndStop(layout_ == Layout::Landscape ? 2 : 1);
            if (auto t = std::dynamic_pointer_cast<pf::TextField>(Chat::childAt(empty, "title")))
                t->setText(ResourceBundle::get("togeterIsBetter"));
            if (auto t = std::dynamic_pointer_cast<pf::TextField>(Chat::childAt(empty, "desc")))
                t->setText(ResourceBundle::get("togeterIsBetterDesc"));
        }
        if (newChat) newChat->setVisible(false);
    } else {
        if (empty) empty->setVisible(false);
        // Online nicks go in first, so among rows without messages they stand above the offline
        // ones. Rows with messages can still move up by their time when reordering is on.
        populateFriendList(lists_->online(), true);
        populateFriendList(lists_->offline(), false);
        if (newChat) {
            newChat->setVisible(true);
            if (auto t = field("newChat/txt")) t->setText(ResourceBundle::get("newChat"));
            fxscreen::onTap(newChat, viewWires_, [this] { showFriendsNewChatList(); });
        }
    }
}

// Places the friend mark and the location behind the nick, whose width varies. With the nick at
// 100 and 80 wide, the mark goes to 192 and the location to 222, or to 192 if the mark is hidden.
// It must therefore run after the nick's text and the mark's visibility are set.
void FalatrixScreen::layRowNick(pf::MovieClip& row) {
    auto nick = std::dynamic_pointer_cast<pf::TextField>(row.getChildByName("nick"));
    if (!nick) return;
    double x = nick->x() + nick->textWidth() + 12;
    if (auto mark = row.getChildByName("friendMark")) {
        mark->setX(x);
        if (mark->visible()) x += 30;
    }
    if (auto loc = row.getChildByName("location")) loc->setX(x);
}

// Fills the row from the stored history and sets lastMsgTime, by which populateFriendList sorts,
// so it has to run before the row's place is chosen.
void FalatrixScreen::setRowText(Row& row) {
    auto& mc = *row.clip;
    auto text = std::dynamic_pointer_cast<pf::TextField>(mc.getChildByName("lastMsg"));
    auto time = std::dynamic_pointer_cast<pf::TextField>(mc.getChildByName("time"));
    auto count = std::dynamic_pointer_cast<pf::TextField>(mc.getChildByName("count"));
    auto blob = mc.getChildByName("blob");
    auto holder = std::dynamic_pointer_cast<pf::Sprite>(mc.getChildByName("emojiHolder"));
    // Emptied first, so that filling a row again does not put a second emoji over the first.
    if (holder) holder->removeChildren();
    const auto history = messages_->history(row.nick);
    if (!history.empty()) {
        const auto& last = history.back();
        bool shownAsEmoji = false;
        if (ChatInteractions::isValidEmoji(last.text) && holder) {
            // A line of several emojis shows its first one.
            const auto codes = ChatInteractions::getEmojis(last.text);
            // If no emoji clip can be made, shownAsEmoji stays false and the line appears as plain
            // text.
            if (auto e = codes.empty() ? nullptr : ChatInteractions::newEmoji(codes.front())) {
                e->setScaleX(0.5);
                e->setScaleY(0.5);
                holder->addChild(e);
                shownAsEmoji = true;
            }
        }
        if (text) {
            text->setVisible(!shownAsEmoji);
            ChatText::fitLine(*text, last.text);
        }
        if (time) {
            time->setVisible(true);
            time->setText(MessageScreen::formatTime(static_cast<int64_t>(last.time)));
        }
        row.lastMsgTime = last.time;
        const int unread = messages_->unread(row.nick);
        if (count) {
            count->setVisible(unread != 0);
            count->setText(std::to_string(unread));
        }
        if (blob) blob->setVisible(unread != 0);
    } else {
        // Zero marks a row without messages, which is then appended at the bottom and never moved
        // up.
        row.lastMsgTime = 0;
        if (text) {
            // A friend without any message shows the "addedYou" line; for anyone else the field is
            // hidden and emptied.
            const bool added = row.isFriend;
            text->setVisible(added);
            ChatText::fitLine(*text, added ? ResourceBundle::get("addedYou") : "");
        }
        // The casts give the three pointers one common type, which the braced list needs.
        for (const auto& o : {std::static_pointer_cast<pf::DisplayObject>(time),
                              std::static_pointer_cast<pf::DisplayObject>(count), blob})
            if (o) o->setVisible(false);
    }
}

// Builds one row for each nick and inserts it into appendedUsers, which is kept in the order of
// the rows on screen. usersMap finds the same rows by nick, for changes of presence.
void FalatrixScreen::populateFriendList(const std::vector<std::string>& nicks, bool online, bool friendFlag,
                                        bool reorder) {
    auto list = container();
    if (!list) return;
    const bool newChat = isAtNewChat;
    const int frame = layout_ == Layout::Landscape ? 2 : 1;
    for (const auto& nick : nicks) {
        // The new-chat list uses the symbol without message fields, and so skips the text, friend
        // mark and sorting steps below.
        auto mc = pf::ClipLibrary::createAs<pf::MovieClip>(newChat ? "FalatrixFriendNoMessage"
                                                                   : "FalatrixFriendMessage");
        if (!mc) continue;
        mc->gotoAndStop(frame);
        auto row = std::make_shared<Row>();
        row->nick = nick;
        row->clip = mc;
        row->isOnline = online;
        if (auto t = std::dynamic_pointer_cast<pf::TextField>(mc->getChildByName("nick")))
            t->setText(nick);
        if (auto mark = Chat::childAt(mc, "avatar/notification")) mark->setVisible(false);
        if (auto a = std::dynamic_pointer_cast<pf::Sprite>(Chat::childAt(mc, "avatar/picture")))
            DIVUUser::getUserAvatar(nick, a);
        if (auto s = std::dynamic_pointer_cast<pf::MovieClip>(mc->getChildByName("status")))
            s->gotoAndStop(online ? 1 : 3);
        if (auto add = mc->getChildByName("addFriend")) add->setVisible(false);
        if (auto t = std::dynamic_pointer_cast<pf::TextField>(Chat::childAt(mc, "addFriend/txt")))
            t->setText("+ " + ResourceBundle::get("add"));
        // Read after the frame is set, because the portrait and landscape frames may differ in
        // height. It is the step by which later rows move down.
        const double h = mc->height();
        if (!newChat) {
            row->isFriend = friendFlag && lists_->isFriend(nick);
            if (auto mark = mc->getChildByName("friendMark")) mark->setVisible(row->isFriend);
            setRowText(*row);
        }
        layRowNick(*mc);
        // Rows with messages go before the first older one; the others go at the bottom.
        size_t at = appendedUsers.size();
        if (!newChat && reorder && row->lastMsgTime != 0) {
            // With rows at times 50, 30 and 0, a new row at 40 stops at index 1, before the 30.
            // The comparison is strict, so a row with an equal time goes below the one already
            // there.
            for (size_t i = 0; i < appendedUsers.size(); ++i)
                if (appendedUsers[i]->lastMsgTime < row->lastMsgTime) {
                    at = i;
                    break;
                }
        }
        if (at < appendedUsers.size()) {
            // The new row takes the y of the row it displaces, and that row and all below it move
            // down by one step. The new y must be read before they move.
            mc->setY(appendedUsers[at]->clip->y());
            for (size_t i = at; i < appendedUsers.size(); ++i)
                appendedUsers[i]->clip->setY(appendedUsers[i]->clip->y() + h + ROW_GAP);
        } else {
            mc->setY(rowsBottom_);
        }
        // The panel grows by one step wherever the row went in, so the next appended row lands
        // below the last one.
        rowsBottom_ += h + ROW_GAP;
        appendedUsers.insert(appendedUsers.begin() + static_cast<std::ptrdiff_t>(at), row);
        usersMap[nick] = row;
        list->addChild(mc);
        // The row owns its clip and the clip owns the listener, so a shared pointer in the
        // listener would form a cycle and keep both alive. After the rows are cleared, a late tap
        // finds nothing and does nothing.
        std::weak_ptr<Row> weakRow = row;
        fxscreen::onTap(mc, viewWires_, [this, weakRow] {
            auto r = weakRow.lock();
            if (!r || r->nick.empty()) return;
            // Carries the row's presence over to the conversation, so it is set before that is
            // opened.
            isOnline = r->isOnline;
            initChatWith(r->nick);
        });
    }
}

void FalatrixScreen::applyLocation(Row& row) {
    auto it = keysLocation.find(row.nick);
    // A missing key means the location is not known yet, and the row stays as it is. A key with an
    // empty text means the user is nowhere in particular, and the row falls back to plain presence
    // below.
    if (it == keysLocation.end() || !row.clip) return;
    auto loc = std::dynamic_pointer_cast<pf::TextField>(row.clip->getChildByName("location"));
    auto status = std::dynamic_pointer_cast<pf::MovieClip>(row.clip->getChildByName("status"));
    if (!it->second.empty()) {
        if (loc) loc->setText(ConversationList::cutLocation(it->second, metrics().locationCut));
        // The status clip uses frame 1 for online, 2 for online with a known location and 3 for
        // offline.
        if (status) status->gotoAndStop(2);
    } else {
        if (loc) loc->setText("");
        if (status) status->gotoAndStop(lists_->isOnlineListed(row.nick) ? 1 : 3);
    }
    layRowNick(*row.clip);
}

void FalatrixScreen::setUsersLocation() {
    for (const auto& row : appendedUsers) applyLocation(*row);
}

// Merges the answer into keysLocation and clears nothing, so a map with a single entry updates one
// user and leaves the others.
void FalatrixScreen::getFalatrixFriendsLocation(const pf::Value& answer) {
    if (!answer.isMap()) {
        if (!answer.isNull() && !answer.isUndefined())
            fxscreen::logger().warn("the location answer is not a map: {}", answer.toText());
        removeSimpleLoading();
        return;
    }
    for (const auto& key : answer.map()->getKeys()) {
        const pf::Value v = answer.map()->getValue(key);
        bool valid = true;
        // A value that is not text is stored as an empty location, which takes an earlier one off
        // the row.
        const std::string text = v.isText() ? ChatText::sanitized(v.text(), &valid) : std::string();
        if (!valid) fxscreen::logger().warn("the location of {} was not valid UTF-8", key);
        keysLocation[key] = text;
    }
    setUsersLocation();
}

// Wraps the single change in a map, so it passes through the same cleaning and row update as the
// full answer.
void FalatrixScreen::onUserLocationChange(const std::string& nick, const std::string& location) {
    auto map = pf::Map::make();
    map->put(nick, pf::Value(location));
    getFalatrixFriendsLocation(pf::Value(map));
}

// The lists are updated in every mode, because rows drawn later are built from them. On screen, a
// conversation changes only its header, and only for its partner; the new-chat rows are left
// alone; otherwise the row found by nick gets its new status.
void FalatrixScreen::setPresence(const std::string& nick, bool online) {
    if (nick.empty()) return;
    lists_->setOnline(nick, online);
    if (isAtChat) {
        if (nick == chatWith) setHeaderPresence();
        return;
    }
    if (isAtNewChat) return;
    auto it = usersMap.find(nick);
    if (it == usersMap.end()) return;
    it->second->isOnline = online;
    if (auto s = std::dynamic_pointer_cast<pf::MovieClip>(it->second->clip->getChildByName("status")))
        s->gotoAndStop(online ? 1 : 3);
}

void FalatrixScreen::onUserOnline(const std::string& nick) {
    setPresence(nick, true);
}

void FalatrixScreen::onUserOffline(const std::string& nick) {
    setPresence(nick, false);
}

// Changes only the lists; a row already on screen shows its friend mark when it is next built.
void FalatrixScreen::onConfirmedFriend(const std::string& nick) {
    if (nick.empty()) return;
    lists_->onConfirmedFriend(nick);
}

void FalatrixScreen::onRemoveFriend(const std::string& nick) {
    if (nick.empty()) return;
    lists_->onRemoveFriend(nick);
    // An open conversation with this user keeps its own friend flag, which must follow the list.
    if (nick == chatWith) isFriend = false;
}

// On the conversation list the message is stored and the view rebuilt, which moves the sender's
// row to its new place and updates its unread count. In the partner's conversation it is shown as
// an incoming bubble and saved.
void FalatrixScreen::onPrivateMessage(const std::string& sender, const std::string& text, double time) {
    bool valid = true;
    const std::string msg = ChatText::sanitized(text, &valid);
    if (!valid)
        fxscreen::logger().warn("a private message from {} was not valid UTF-8; its bad bytes are replaced",
                                sender);
    // The bubble shows when the message was sent; the store keeps when it arrived.
    time = ChatText::sentTime(time, now());
    // Sorting by arrival on this device's clock keeps rows in order even when the sent times come
    // from elsewhere.
    const double arrived = static_cast<double>(now());
    if (isOnChatList) {
        lists_->onMessage(sender, msg, arrived);
        reinit();
    } else if (isAtChat && sender == chatWith) {
        sendMsg(msg, false, formatTime(static_cast<int64_t>(time)));
        saveMsg(msg, false);
    }
}

// ------------------------------------------------------------------ going back and re-showing

void FalatrixScreen::backToChatList() {
    // Read before initChatList resets the flag; the emoji panel exists only in a conversation.
    const bool fromChat = isAtChat;
    if (fromChat) hideEmojiPanel();
    searchOnline.clear();
    searchOffline.clear();
    appendedUsers.clear();
    usersMap.clear();
    chatWith.clear();
    chatText.clear();
    enableBanner(true);
    resetChat();
    // Nothing is requested again: the lists are still held, so the two calls after it draw the
    // rows and locations that onGotFriends would otherwise draw.
    initChatList(false);
    showEmptyOrRows();
    setUsersLocation();
}

// On the conversation list this closes the screen; from a conversation, the search or the new-chat
// list it goes one step back to the list.
void FalatrixScreen::onClose() {
    enableBanner(true);
    if (isOnChatList) {
        // close() may release the last other reference to this screen, and the pointer keeps it
        // alive until the method is done.
        auto keep = self();
        close();
        reopenHomeMenu();
        return;
    }
    backToChatList();
}

// In a conversation going back leads to the list, as the back button does. Elsewhere the base
// class decides, and the home menu returns only if the screen was really closed; keep makes
// reading deleted valid after that.
void FalatrixScreen::goBack() {
    if (isAtChat) {
        onClose();
        return;
    }
    auto keep = self();
    Screen::goBack();
    if (deleted) reopenHomeMenu();
}

void FalatrixScreen::reopenHomeMenu() {
    // The screen was opened from the home side menu, which comes back as it was.
    if (Screen* a = activeScreen())
        if (auto top = std::dynamic_pointer_cast<TopMenu>(a->getTopMenu()))
            top->openMenuConfigurations(false);
}

// Rebuilds the current view from the state held, for a new message, new lists or a changed layout.
// It does nothing before init() has created the clip and the lists.
void FalatrixScreen::reinit() {
    if (!clip_ || !lists_) return;
    layout_ = layoutNow();
    if (isAtChat) {
        initChatWith(chatWith);
        scale();
        return;
    }
    if (isOnChatList) {
        // Rows hold clips set to a frame for one orientation and are sorted against the rows
        // already present, so the old ones must go before new ones are drawn.
        appendedUsers.clear();
        usersMap.clear();
        gotoFrame(false);
        newListPanel();
        wireSearch(false);
        showEmptyOrRows();
        setUsersLocation();
        return;
    }
    // The search and new-chat views only change their frame here; their rows stay as they are.
    gotoFrame(false);
}

void FalatrixScreen::deInit() {
    // The screen can be taken down straight from a conversation, where the banner is switched off
    // for the whole program, so it is switched on again here.
    enableBanner(true);
    // While a current game exists, the orientation lock is left as it is.
    if (!GameFactory::currentGame) Entry::unlockOrientationChange();
    appendedUsers.clear();
}

}  // namespace zt
