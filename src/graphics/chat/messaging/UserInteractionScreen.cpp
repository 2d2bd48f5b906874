/*
 * Puts a card with one player's data over the active screen and carries out the actions offered on
 * it. open() adds the card, init() builds its clip hidden, asks the connection for the player's
 * data and starts a closing timer; onPlayerData() then fills the parts, shows the clip and sets
 * filled_, which tells the timer to leave the card open. Clicks are bound through wire(), and
 * handlers for other parts of the app go through road(), one table of functions shared by all
 * cards. Answers can outlive the card, so callbacks that touch it first check alive_.
 */
#include "graphics/chat/messaging/UserInteractionScreen.h"

#include <algorithm>

#include "connection/DIVUSharedController.h"
#include "game/DIVUUser.h"
#include "game/GameFactory.h"
#include "game/GameType.h"
#include "graphics/chat/Chat.h"
#include "graphics/chat/ChatText.h"
#include "graphics/chat/messaging/FriendsClips.h"
#include "graphics/component/AsyncImage.h"
#include "graphics/screen/Dialog.h"
#include "graphics/table/GameScreen.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Palette.h"
#include "utils/Logger.h"
#include "utils/ResourceBundle.h"
#include "utils/WebViewer.h"
#include "utils/ZTStringUtils.h"

namespace zt {

namespace {

Logger& userInteractionLog() {
    return Logger::getLogger("graphics::UserInteractionScreen");
}

std::string upperText(const std::string& key) {
    return ChatText::upper(ResourceBundle::get(key));
}

}  // namespace

// The table is built once, on the first call, with a default in each member, so the handlers can
// call any of them without testing for an empty function.
UserInteractionScreen::Road& UserInteractionScreen::road() {
    static Road r = [] {
        Road d;
        d.openMessaging = [](Screen&, const std::string&) {
            userInteractionLog().warn("no messaging screen in this app");
        };
        // Answering false makes sendMessage() go on to openMessaging.
        d.showConversationIn = [](Screen&, const std::string&) { return false; };
        // Screens this version does not have yet: the user is told so rather than left with a dead button.
        d.openPerformance = [](Screen&, const std::string& nick) {
            userInteractionLog().info("no performance screen for {}", nick);
            showOverlay(ResourceBundle::get("playerCardPerformanceSoon"));
        };
        d.openAchievements = [](const std::string& game) {
            userInteractionLog().info("no achievements screen for {}", game.empty() ? "APP" : game);
            showOverlay(ResourceBundle::get("playerCardAchievementsSoon"));
        };
        d.openCoinExtract = [] { userInteractionLog().warn("no coin statement"); };
        d.changePicture = [] { userInteractionLog().warn("no picture menu"); };
        return d;
    }();
    return r;
}

// Takes over only the members that are filled, so each part of the app can set its own without
// knowing the others: a Road with just changePicture leaves the other five as they were. An empty
// member cannot reset an earlier one.
void UserInteractionScreen::setRoad(Road given) {
    Road& r = road();
    if (given.openMessaging) r.openMessaging = std::move(given.openMessaging);
    if (given.showConversationIn) r.showConversationIn = std::move(given.showConversationIn);
    if (given.openPerformance) r.openPerformance = std::move(given.openPerformance);
    if (given.openAchievements) r.openAchievements = std::move(given.openAchievements);
    if (given.openCoinExtract) r.openCoinExtract = std::move(given.openCoinExtract);
    if (given.changePicture) r.changePicture = std::move(given.changePicture);
}

UserInteractionScreen::UserInteractionScreen(std::string nick)
    : userName(std::move(nick)), alive_(std::make_shared<bool>(true)) {}

// The flag is cleared before the members are destroyed, so a callback that still holds a locked
// copy of it reads false and leaves the card alone.
UserInteractionScreen::~UserInteractionScreen() {
    *alive_ = false;
}

// Returns null when no screen is active or the nick is empty, so the result has to be checked
// before use.
std::shared_ptr<UserInteractionScreen> UserInteractionScreen::open(const std::string& nick) {
    Screen* active = Screen::activeScreen();
    if (!active || nick.empty()) return nullptr;
    auto card = std::make_shared<UserInteractionScreen>(nick);
    active->addScreen(card, true);
    return card;
}

// ---------------------------------------------------------------- opening

std::string UserInteractionScreen::viewerAlias() const {
    auto u = DIVUUser::getInstance();
    return u ? u->alias : std::string();
}

std::string UserInteractionScreen::viewerId() const {
    auto u = DIVUUser::getInstance();
    return u ? u->id : std::string();
}

// Compares the nick with the viewer's alias, letter for letter. Without a viewer the alias is
// empty and cannot match, because an empty userName is ruled out first.
bool UserInteractionScreen::ownCard() const {
    return !userName.empty() && viewerAlias() == userName;
}

// Depends on the parent screen, so it means something only once the card has been added; without a
// parent the card counts as not over a table.
bool UserInteractionScreen::overTable() const {
    Screen* p = parentScreen();
    return p && p->isGameTable();
}

void UserInteractionScreen::init() {
    Screen::init();
    // A second init() stops here, so the clip, the request and the timer are made once per card.
    if (clip_) return;
    build();
    auto* c = DIVUSharedController::getInstance();
    if (c && c->isConnected()) {
        showSimpleLoading();
        // The callbacks hold the flag weakly and the card as a plain pointer. The pointer may be
        // used only after the flag was locked and read as true.
        std::weak_ptr<bool> alive = alive_;
        auto* self = this;
        // The card holds no endpoint: the answer comes through the connection, and finds the card gone
        // when it closed in between.
        c->propagateMethodWithErrorCallback(
            "MobileLoginHandler.requestPlayerData",
            [alive, self](const pf::Value& v) {
                if (alive.lock() && *alive.lock()) self->onPlayerData(v);
            },
            [alive, self](const pf::Value&) {
                removeSimpleLoading();
                if (alive.lock() && *alive.lock()) self->closeThis();
            },
            pf::List::make({pf::Value(userName)}));
    } else {
        offline();
    }
    // Started with or without a connection. Offline, or after an answer that could not be used,
    // filled_ is still false and the hidden card is closed after 10.5 seconds.
    owner().delayedCall(CLOSE_DELAY_S, [this] {
        if (!filled_) closeThis();
    });
}

// clip_ has to be set first, because part() and field() look everything up below it. The clip
// stays invisible until onPlayerData() has values to show.
void UserInteractionScreen::build() {
    const bool land = isLandscape();
    clip_ = FriendsClips::playerCard(overTable(), land);
    clip_->setVisible(false);
    addChild(clip_);
    scaleObj(clip_.get());

    field("nick")->setText(userName);
    if (auto holder = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(part("avatar/image")))
        DIVUUser::getUserAvatar(userName, holder);
    if (auto a = std::dynamic_pointer_cast<pf::Sprite>(part("avatar"))) a->setMouseEnabled(false);
    part("avatarFrame")->setVisible(false);
    part("vip")->setVisible(false);

    auto user = DIVUUser::getInstance();
    const bool underage = user && user->isUnderage;
    // An underage viewer gets neither the button nor its icon, and the click is not bound either.
    part("profileButton")->setVisible(!underage);
    part("profileIcon")->setVisible(!underage);
    if (!underage) wire("profileButton", [this] { onProfile(); });
    wire("performanceButton", [this] { onPerformance(); });

    field("levelBox/label")->setText(ResourceBundle::get("level"));
    field("trophyBox/label")->setText(ResourceBundle::get("trophy"));
    field("achievementsBox/label")->setText(ResourceBundle::get("achievements"));
    field("profileButton/label")->setText(upperText("fullProfile"));
    field("performanceButton/label")->setText(upperText("performanceUpper"));
    assignSlots();

    wire("close", [this] { closeThis(); });
    // The clip used over a table takes the outside click on a part of another name; wire() ignores
    // a path that leads nowhere.
    wire(overTable() ? "catcher" : "overlay", [this] { closeThis(); });
    addFeedback(part("close").get());
}

// Runs from build(), before the server has answered, so another player's card starts out offering
// to add and to block; onPlayerData() corrects the slots when the flags turn out true.
void UserInteractionScreen::assignSlots() {
    using Icon = FriendsClips::Icon;
    auto icon = [this](const std::string& slot, Icon i) {
        if (auto h = std::dynamic_pointer_cast<pf::Sprite>(part(slot + "/icon")))
            FriendsClips::drawIcon(*h, i, pf::Palette::PRIMARY);
    };
    // A viewer who has not signed in still has a (placeholder) user: only no user at all hides the slots.
    auto user = DIVUUser::getInstance();
    const bool underage = user && user->isUnderage;
    if (!user) {
        for (const char* s :
             {"friendSlot", "messageSlot", "blockSlot", "photoSlot", "sep1", "sep2", "sep3", "line"})
            showSlot(s, false);
        return;
    }
    if (ownCard()) {
        setSlot("friendSlot", "tableExtract");
        icon("friendSlot", Icon::Coins);
        wire("friendSlot", [] { road().openCoinExtract(); });
        setSlot("messageSlot", "txtFriends");
        icon("messageSlot", Icon::Friends);
        wire("messageSlot", [this] { openFalatrix(); });
        if (user && user->passportUser()) {
            // The false keeps the text as the bundle gives it, without the upper-casing the other
            // slots get.
            setSlot("blockSlot", "achievementsUpper", false);
            icon("blockSlot", Icon::Trophy);
            wire("blockSlot", [this] { onAchievements(); });
        } else {
            showSlot("blockSlot", false);
        }
        setSlot("photoSlot", "changeAvatar");
        icon("photoSlot", Icon::Photo);
        wire("photoSlot", [] { road().changePicture(); });
        return;
    }
    setSlot("friendSlot", "tournamentAddPlayer");
    icon("friendSlot", Icon::AddFriend);
    wire("friendSlot", [this] { onFriendSlot(); });
    setSlot("messageSlot", "beginChat");
    icon("messageSlot", Icon::Message);
    wire("messageSlot", [this] { sendMessage(); });
    // For an underage viewer the friend and message slots disappear, while blocking and the photo
    // report stay.
    for (const char* s : {"friendSlot", "messageSlot", "sep1"}) showSlot(s, !underage);
    setSlot("blockSlot", "blockUser");
    icon("blockSlot", Icon::Block);
    wire("blockSlot", [this] { onBlockSlot(); });
    setSlot("photoSlot", "reportPhoto");
    icon("photoSlot", Icon::Photo);
    wire("photoSlot", [this] { reportPhoto(); });
}

void UserInteractionScreen::setSlot(const std::string& slot, const std::string& key, bool upper) {
    if (auto f = field(slot + "/label")) f->setText(upper ? upperText(key) : ResourceBundle::get(key));
}

void UserInteractionScreen::showSlot(const std::string& slot, bool shown) {
    if (auto p = part(slot)) p->setVisible(shown);
}

void UserInteractionScreen::wire(const std::string& path, std::function<void()> action) {
    auto p = part(path);
    if (!p) return;
    // Earlier click listeners go first, so binding a part again replaces its action instead of
    // running both.
    p->removeEventListeners(pf::MouseEvent::CLICK);
    p->addEventListener(pf::MouseEvent::CLICK, [action = std::move(action)](pf::Event& e) {
        // Keeps the click from also reaching listeners further up the display tree.
        e.stopPropagation();
        action();
    });
}

pf::DisplayObjectPtr UserInteractionScreen::part(const std::string& path) const {
    return Chat::childAt(clip_, path);
}

// Gives null both for a missing part and for one that is not a text field.
pf::TextFieldPtr UserInteractionScreen::field(const std::string& path) const {
    return std::dynamic_pointer_cast<pf::TextField>(part(path));
}

// ---------------------------------------------------------------- filling

void UserInteractionScreen::onPlayerData(const pf::Value& answer) {
    removeSimpleLoading();
    // An unusable answer leaves filled_ false, so the card stays hidden until the timer from
    // init() closes it.
    if (!answer.isList()) {
        if (!answer.isNull() && !answer.isUndefined())
            userInteractionLog().warn("player data of {} is not a list", userName);
        return;
    }
    const auto& l = *answer.list();
    // A list shorter than expected reads as empty values instead of running past its end.
    auto item = [&](size_t i) { return i < l.size() ? l[i] : pf::Value(); };
    auto count = [&](size_t i) {
        const double n = item(i).toNumber();
        // Counts are cut to whole numbers and never go below zero: 12.7 gives 12, while -3 or a
        // value that is not a number gives 0.
        return std::isfinite(n) && n > 0 ? static_cast<int64_t>(n) : int64_t{0};
    };
    // The answer is read by position: level, trophies, achievements, friend flag, blocked flag,
    // balance, VIP flag, user id. The indexes must stay in step with what the server sends.
    const int64_t level = count(0), trophies = count(1), achievements = count(2);
    field("levelBox/value")->setText(std::to_string(level));
    field("trophyBox/value")->setText(std::to_string(trophies));
    // Frame 2 is the look of a box whose count is zero, frame 1 that of any other count; the
    // achievements box follows the same rule.
    std::static_pointer_cast<pf::MovieClip>(part("trophyBox"))->gotoAndStop(trophies == 0 ? 2 : 1);
    field("achievementsBox/value")->setText(std::to_string(achievements));
    std::static_pointer_cast<pf::MovieClip>(part("achievementsBox"))->gotoAndStop(achievements == 0 ? 2 : 1);
    wire("achievementsBox", [this] { onAchievements(); });

    // A balance of -1 is shown as dots, and one that is not finite leaves the field's text
    // untouched.
    const double balance = item(5).toNumber();
    if (balance == -1)
        field("balance")->setText("...");
    else if (std::isfinite(balance))
        field("balance")->setText(ZTStringUtils::formatInt(balance));

    const bool vip = item(6).toBoolean();
    part("vip")->setVisible(vip);
    part("avatarFrame")->setVisible(vip);
    // Levels above the highest emblem share it: level 1200 loads emblem 899. The limit is applied
    // before the value is narrowed to int.
    loadEmblem(static_cast<int>(std::min<int64_t>(level, MAX_EMBLEM_LEVEL)));

    isFriend = item(3).toBoolean();
    isBlocked = item(4).toBoolean();
    // On the own card these two slots carry other actions, so the friend and blocked flags must
    // not relabel them.
    if (!ownCard()) {
        if (isFriend) setSlot("friendSlot", "removeFriend");
        if (isBlocked) setSlot("blockSlot", "unblockUser");
        if (isFriend)
            FriendsClips::drawIcon(*std::static_pointer_cast<pf::Sprite>(part("friendSlot/icon")),
                                   FriendsClips::Icon::RemoveFriend, pf::Palette::PRIMARY);
    }
    const double id = item(7).toNumber();
    // -1 stands for an unknown id, which onAchievements() refuses.
    userId = std::isfinite(id) ? static_cast<int>(id) : -1;

    auto box = std::static_pointer_cast<pf::MovieClip>(part("achievementsBox"));
    // The viewer's id is text, so the number is turned into text to compare: 42 matches "42". This
    // goes by id, whereas ownCard() goes by alias.
    const bool mine = viewerId() == std::to_string(userId);
    box->setButtonMode(mine);
    if (mine) addFeedback(box.get());
    filled_ = true;
    clip_->setVisible(true);
}

void UserInteractionScreen::loadEmblem(int level) {
    auto holder = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(part("levelBox/emblem"));
    const std::string base = ResourceBundle::getConf("imgs_url");
    // Leaves before the holder is emptied, so an emblem already there survives when there is no
    // base address.
    if (!holder || base.empty()) return;
    holder->removeChildren();
    auto img =
        std::make_shared<AsyncImage>(base + "premium/brasao/gem-" + std::to_string(level) + "-zoom.png");
    img->setH(56);
    holder->addChild(img);
}

// ---------------------------------------------------------------- actions

void UserInteractionScreen::toggle(const std::string& method, const std::string& doneKey,
                                   std::function<void()> onDone) {
    auto* c = DIVUSharedController::getInstance();
    if (!c) return;
    std::weak_ptr<bool> alive = alive_;
    // Copied because the overlay names the player even when the card, and userName with it, is
    // gone by the time the answer comes.
    const std::string nick = userName;
    // The answer's value is not examined: any answer, an error's included, turns the label and the flag.
    c->propagateMethodCallback(
        method,
        [alive, nick, doneKey, onDone](const pf::Value&) {
            showOverlay(ResourceBundle::get(doneKey, nick));
            // onDone works on the card itself, so it runs only while the card exists.
            if (auto a = alive.lock(); a && *a) onDone();
        },
        {pf::Value(nick)});
}

// isFriend at the time of the click picks the request. The label, icon and flag turn together in
// the answer: with false, addFriend is sent, the slot then offers removal, and the next click
// sends removeFriend.
void UserInteractionScreen::onFriendSlot() {
    if (isFriend) {
        toggle("MobileLoginHandler.removeFriend", "friendRemoved", [this] {
            setSlot("friendSlot", "addFriend");
            FriendsClips::drawIcon(*std::static_pointer_cast<pf::Sprite>(part("friendSlot/icon")),
                                   FriendsClips::Icon::AddFriend, pf::Palette::PRIMARY);
            isFriend = !isFriend;
        });
    } else {
        toggle("MobileLoginHandler.addFriend", "friendAdded", [this] {
            setSlot("friendSlot", "removeFriend");
            FriendsClips::drawIcon(*std::static_pointer_cast<pf::Sprite>(part("friendSlot/icon")),
                                   FriendsClips::Icon::RemoveFriend, pf::Palette::PRIMARY);
            isFriend = !isFriend;
        });
    }
}

// Works like onFriendSlot(), except that the icon stays the same and only the label and the flag
// turn.
void UserInteractionScreen::onBlockSlot() {
    if (isBlocked) {
        toggle("MobileLoginHandler.unblockUser", "userUnblocked", [this] {
            setSlot("blockSlot", "blockUser");
            isBlocked = !isBlocked;
        });
    } else {
        toggle("MobileLoginHandler.blockUser", "userBlocked", [this] {
            setSlot("blockSlot", "unblockUser");
            isBlocked = !isBlocked;
        });
    }
}

void UserInteractionScreen::sendMessage(pf::Event*) {
    Screen* p = parentScreen();
    // A messaging screen under the card can switch to the conversation itself, and then the card
    // just closes. Otherwise a new messaging screen is opened over the card, which stays.
    if (p && road().showConversationIn(*p, userName)) {
        // Holds a reference so that the card is not destroyed while close() is still running on
        // it.
        auto keep = self();
        close(true);
        return;
    }
    road().openMessaging(*this, userName);
}

void UserInteractionScreen::openFalatrix(pf::Event*) {
    Screen* active = activeScreen();
    road().openMessaging(active ? *active : *this, "");
}

void UserInteractionScreen::onProfile() {
    auto* c = DIVUSharedController::getInstance();
    if (!c) return;
    // The callback uses nothing of the card, so the profile opens even if the card was closed
    // meanwhile.
    c->propagateMethodCallback("MobileLoginHandler.getUserProfileLink",
                               [](const pf::Value& v) {
                                   if (v.isText() && !v.text().empty())
                                       WebViewer::open(v.text());
                                   else
                                       userInteractionLog().warn("no profile address came");
                               },
                               {pf::Value(userName)});
}

void UserInteractionScreen::onPerformance() {
    road().openPerformance(*this, userName);
}

void UserInteractionScreen::onAchievements() {
    // The achievements open only for the viewer's own card. Until the data has come userId is -1,
    // so an early click does nothing.
    if (userId == -1 || viewerId() != std::to_string(userId)) return;
    std::string game;
    if (Screen* p = parentScreen()) {
        if (auto* table = dynamic_cast<GameScreen*>(p))
            game = table->getGameType();
        else if (p->is(ScreenKind::RoomChoice))
            game = p->gameType;
    }
    // A game without achievements of its own falls back to the empty type, as does a card opened
    // over neither a table nor a room choice.
    road().openAchievements(!game.empty() && GameType::hasAchievements(game) ? game : "");
}

// ---------------------------------------------------------------- closing

void UserInteractionScreen::offline() {
    showOverlay(ResourceBundle::get("noInternetConection"));
}

void UserInteractionScreen::closeThis(pf::Event*) {
    // The timer, a click and a failed request can each ask for the close, so one that comes after
    // the card was deleted has to be ignored.
    if (deleted) return;
    auto keep = self();
    close(false);
}

void UserInteractionScreen::reinit() {
    if (deleted) return;
    auto keep = self();
    close(true);
}

}  // namespace zt
