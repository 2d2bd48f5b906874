/*
 * Runs the profile bar at the top of the screens and the user panel under it, in a portrait and a
 * landscape form. start() makes the clip and calls initUser(), which wires the controls and ends
 * in checkifIsLogedin(), where the signed-out or signed-in look is chosen. The signed-in look asks
 * for the notifications; their answer fills the badge and notificationData, from which the
 * notification box is built and its taps are resolved. Profile data, performance, trophies and
 * achievements are passed on to four helper objects. Wiring goes through wireOnce(), so these
 * steps can run again.
 */
#include "graphics/profile/TopProfileHeader.h"

#include <algorithm>

#include "game/DIVUUser.h"
#include "graphics/menu/MenuNotifications.h"
#include "graphics/menu/MenuSeams.h"
#include "graphics/menu/SessionLinks.h"
#include "graphics/profile/TopProfileHeaderAchievements.h"
#include "graphics/profile/TopProfileHeaderClips.h"
#include "graphics/profile/TopProfileHeaderData.h"
#include "graphics/profile/TopProfileHeaderStats.h"
#include "graphics/profile/TopProfileHeaderTrophies.h"
#include "graphics/screen/Screen.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/shell/UserCredit.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "utils/Logger.h"
#include "utils/NotificationManager.h"
#include "utils/RateUtils.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

Logger& headerLog() {
    static Logger& l = Logger::getLogger("TopProfileHeader");
    return l;
}

/// The fields of a record, split at ";".
std::vector<std::string> fieldsOf(const std::string& record) {
    // Empty fields are kept and there is at least one field, even for an empty record, so callers
    // may read f[0] unchecked. "a;;b" gives "a", "" and "b"; a closing ";" adds an empty last
    // field.
    std::vector<std::string> out;
    size_t from = 0;
    while (true) {
        const size_t at = record.find(';', from);
        out.push_back(record.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) break;
        from = at + 1;
    }
    return out;
}

/// A colour written in decimal or with "0x"; anything else is black.
uint32_t colourOf(const std::string& text) {
    if (text.empty()) return 0;
    // A bare "0x" is too short to count as hexadecimal; it is then read as decimal, where the "x"
    // makes it black.
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const std::string digits = hex ? text.substr(2) : text;
    // The limit of 8 or 10 digits keeps the sum below far inside 64 bits, so it cannot wrap before
    // the range check at the end.
    if (digits.empty() || digits.size() > (hex ? 8u : 10u)) return 0;
    uint64_t v = 0;
    for (char c : digits) {
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            return 0;
        v = v * (hex ? 16 : 10) + static_cast<uint64_t>(d);
    }
    // A value above 32 bits is black; otherwise the low 24 bits stay and a leading alpha byte is
    // dropped. "0xFF3366CC" gives 0x3366CC, "16711680" gives 0xFF0000, and "4294967296" gives 0.
    return v > 0xFFFFFFFFull ? 0 : static_cast<uint32_t>(v & 0xFFFFFF);
}

}  // namespace

// Makes the portrait header in two steps, because start() reaches weakSelf(), and
// shared_from_this() works only once a shared_ptr owns the object. Calling start() from the
// constructor would throw.
std::shared_ptr<TopProfileHeader> TopProfileHeader::create() {
    auto header = std::make_shared<TopProfileHeader>();
    header->start();
    return header;
}

TopProfileHeader::TopProfileHeader() : TopProfileHeader(false) {}

// Each helper receives a reference to this header while it is still being built, so a helper's
// constructor must not rely on the clip, which is made later in start().
TopProfileHeader::TopProfileHeader(bool landscape)
    : landscape_(landscape),
      data_(std::make_unique<TopProfileHeaderData>(*this)),
      stats_(std::make_unique<TopProfileHeaderStats>(*this)),
      trophies_(std::make_unique<TopProfileHeaderTrophies>(*this)),
      achiev_(std::make_unique<TopProfileHeaderAchievements>(*this)) {
    setName(landscape ? "TopProfileHeaderHoriz" : "TopProfileHeader");
}

void TopProfileHeader::openProfileData(pf::Event*) {
    data_->open();
}

void TopProfileHeader::openPerformance(pf::Event*) {
    // In portrait an open notification box is closed before the panel opens; in landscape it
    // stays. The trophies and achievements follow the same rule.
    if (!landscape_) closeNotifications();
    stats_->openPerformance();
}

void TopProfileHeader::openTrophy(pf::Event*) {
    if (!landscape_) closeNotifications();
    trophies_->openTrophy();
}

void TopProfileHeader::changeSession(int page, int previousPage) {
    trophies_->changeSession(page, previousPage);
}

void TopProfileHeader::openAchievements(pf::Event*) {
    if (!landscape_) closeNotifications();
    achiev_->openAchievements();
}

void TopProfileHeader::populatePerformancePanel(const pf::Value& data, pf::MovieClip& body,
                                                const std::string& header) {
    TopProfileHeaderStats::populatePerformancePanel(data, body, header, false);
}

bool TopProfileHeader::checkDate(const std::string& text) {
    return TopProfileHeaderData::checkDate(text);
}

// Defined here, where the helper classes are complete: the unique_ptr members need that to delete
// them.
TopProfileHeader::~TopProfileHeader() = default;

// Listeners and the notifications callback hold this weak pointer, so they do not keep the header
// alive, and a tap or answer that comes after its end does nothing. It may be called only while a
// shared_ptr owns the header.
std::weak_ptr<TopProfileHeader> TopProfileHeader::weakSelf() {
    return std::static_pointer_cast<TopProfileHeader>(shared_from_this());
}

// Makes the clip, sets it to the bar, finds the coin counter and then wires the controls. Without
// a clip it logs and leaves an empty header, which is why the accessors below test clip_ and
// return null.
void TopProfileHeader::start() {
    clip_ =
        pf::ClipLibrary::createAs<pf::MovieClip>(landscape_ ? "TopProfileHeaderHoriz" : "TopProfileHeader");
    if (!clip_) {
        headerLog().error("The profile header has no clip");
        return;
    }
    addChild(clip_);
    clip_->gotoAndStop(FRAME_BAR);
    // Found once and kept; it stays null when a part of the path is missing or has another type,
    // so its users test it first.
    if (auto coins = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(topChild("coins")))
        counter_ = std::dynamic_pointer_cast<UserCredit>(coins->getChildByName("counter"));
    // A failure while wiring leaves the header in place with whatever was set up before it,
    // instead of stopping the screen that creates it.
    try {
        initUser();
    } catch (const std::exception& e) {
        // An exception carries no stack of its own: the stack written is that of the building call.
        headerLog().error("The profile header stopped while it was built: {}: {}{}", Logger::errorName(e), e.what(),
                          Logger::stackTrace());
    }
    if (landscape_ && counter_) counter_->checkPassport();
}

int TopProfileHeader::frame() const {
    return clip_ ? clip_->currentFrame() : FRAME_BAR;
}

void TopProfileHeader::gotoFrame(int f) {
    if (!clip_) return;
    // The frame comes first: the arrow and the bar handled below are looked up on the clip as it
    // stands after the change.
    clip_->gotoAndStop(f);
    // A frame change shows the block's arrow closed again.
    if (auto block = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(topChild("profile")))
        if (auto inner =
                std::dynamic_pointer_cast<pf::DisplayObjectContainer>(block->getChildByName("profile")))
            if (auto arrow = std::dynamic_pointer_cast<pf::MovieClip>(inner->getChildByName("downArrow")))
                arrow->gotoAndStop(1);
    setUserToTop();
}

// Moves to the user panel and runs the wiring again, because the panel's controls are looked up on
// the frame now shown. Those already wired from an earlier call are passed over by their keys.
void TopProfileHeader::showUserPanel() {
    restFrame_ = FRAME_USER;
    gotoFrame(FRAME_USER);
    initUser();
}

pf::MovieClipPtr TopProfileHeader::userTop() const {
    return clip_ ? clip_->getChild<pf::MovieClip>("userTop") : nullptr;
}

pf::MovieClipPtr TopProfileHeader::user() const {
    return clip_ ? clip_->getChild<pf::MovieClip>("user") : nullptr;
}

pf::DisplayObjectPtr TopProfileHeader::topChild(const std::string& name) const {
    auto top = userTop();
    return top ? top->getChildByName(name) : nullptr;
}

void TopProfileHeader::setUserToTop() {
    // The last child is drawn on top, so the bar stays above the other content of the frame.
    if (auto top = userTop(); top && clip_) clip_->setChildIndex(top, clip_->numChildren() - 1);
}

// Adds a listener at most once per key. The key is remembered, not the control: a missing control
// is not recorded, so a later call can still wire it, while a used key blocks further calls even
// for another control. The handler runs first, then the event is stopped so that parents do not
// react to the same tap.
void TopProfileHeader::wireOnce(const pf::DisplayObjectPtr& control, const std::string& key, const char* type,
                                std::function<void(pf::Event&)> fn) {
    if (!control || std::find(wired_.begin(), wired_.end(), key) != wired_.end()) return;
    wired_.push_back(key);
    control->addEventListener(
        type,
        [fn](pf::Event& e) {
            fn(e);
            e.stopPropagation();
        },
        owner_);
}

// ---------------------------------------------------------------- the bar

void TopProfileHeader::initUser() {
    // Runs from start() and again from showUserPanel(). Controls absent at the first run, such as
    // those of the panel, get their listeners at a later one.
    std::weak_ptr<TopProfileHeader> weak = weakSelf();
    auto me = [weak] { return weak.lock(); };
    wireOnce(topChild("back"), "back", pf::MouseEvent::MOUSE_DOWN, [me](pf::Event& e) {
        if (auto m = me()) m->goBack(&e);
    });
    wireOnce(topChild("menu"), "menu", pf::MouseEvent::MOUSE_DOWN, [me](pf::Event&) {
        if (auto m = me()) m->openMenu();
    });
    auto block = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(topChild("profile"));
    auto inner = block ? block->getChildByName("profile") : nullptr;
    // In landscape the profile block and the logo are wired at once, whether or not a user is
    // signed in. In portrait this is left to showSignedOut() and showSignedIn(), which use the
    // same keys, so a control is not wired twice.
    if (landscape_) {
        wireOnce(inner, "innerProfile", pf::MouseEvent::MOUSE_DOWN, [me](pf::Event&) {
            if (auto m = me()) m->openProfile();
        });
        wireOnce(topChild("logo"), "logo", pf::MouseEvent::CLICK, [me](pf::Event&) {
            if (auto m = me()) m->onLogoClicked();
        });
    }
    // The panel's own controls (the count of notifications, the settings of the older top menu).
    if (auto u = user()) {
        wireOnce(u->getChildByName("notificationCounterPill"), "panelNotifications", pf::MouseEvent::CLICK,
                 [me](pf::Event& e) {
                     if (auto m = me()) m->openNotificationBox(&e);
                 });
        wireOnce(u->getChildByName("trophyCounterPill"), "panelTrophies", pf::MouseEvent::CLICK,
                 [me](pf::Event& e) {
                     if (auto m = me()) m->openTrophy(&e);
                 });
        // The level block leads to the results of the user's games.
        wireOnce(u->getChildByName("bottom"), "panelLevel", pf::MouseEvent::CLICK, [me](pf::Event& e) {
            if (auto m = me()) m->openPerformance(&e);
        });
        wireOnce(u->getChildByName("achievementsCounterPill"), "panelAchievements", pf::MouseEvent::CLICK,
                 [me](pf::Event& e) {
                     if (auto m = me()) m->openAchievements(&e);
                 });
        wireOnce(u->getChildByName("config"), "panelConfig", pf::MouseEvent::CLICK, [me](pf::Event&) {
            auto m = me();
            if (!m) return;
            // The older menu is opened on the header's parent; while the header has none, the tap
            // does nothing.
            if (auto* host = m->parent()) m->openMenuTop(*host);
        });
        if (landscape_) wireStatusSwitch();
    }
    if (auto logo = std::dynamic_pointer_cast<pf::MovieClip>(topChild("logo"))) {
        const std::string locale = ResourceBundle::getUserPreferredLocale();
        // A locale without a label of its own leaves the logo on its current frame.
        if (logo->frameOfLabel(locale) > 0) logo->gotoAndStop(locale);
    }
    // Last, because it sets texts and visibility on the bar wired above and adds the listeners
    // that depend on the sign-in state.
    checkifIsLogedin();
}

void TopProfileHeader::checkifIsLogedin() {
    // Both looks below use the bar without testing it, so this check must come before them.
    if (!userTop()) return;
    if (!DIVUUser::isLogged()) {
        showSignedOut();
        if (landscape_ && counter_) counter_->checkPassport();
        return;
    }
    // In portrait an exception goes on to the caller; when start() is that caller, it is logged
    // there.
    if (!landscape_) {
        showSignedIn();
        return;
    }
    // The landscape bar falls back to the signed-out look when its refresh fails.
    try {
        showSignedIn();
    } catch (const std::exception& e) {
        headerLog().error("The profile header's bar could not be refreshed: {}", e.what());
        showSignedOut();
    }
    if (counter_) counter_->checkPassport();
}

// Puts the bar in its signed-out look: no picture, coins or badges, and "LOGIN" in place of the
// nick. It needs userTop() to exist, which checkifIsLogedin() has tested.
void TopProfileHeader::showSignedOut() {
    auto top = userTop();
    top->gotoAndStop("vexa_noVip");
    auto block = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(topChild("profile"));
    auto inner = block
                     ? std::dynamic_pointer_cast<pf::DisplayObjectContainer>(block->getChildByName("profile"))
                     : nullptr;
    if (inner) {
        if (auto a = inner->getChildByName("avatar")) a->setVisible(false);
        if (auto alias = std::dynamic_pointer_cast<pf::TextField>(inner->getChildByName("alias")))
            alias->setText("LOGIN");
    }
    for (const char* name : {"notification", "coins"})
        if (auto o = topChild(name)) o->setVisible(false);
    if (block)
        if (auto badge = block->getChildByName("notification")) badge->setVisible(false);
    if (!landscape_) {
        // The signed-in look hides this block for users without a passport, so it has to be shown
        // again here to carry the "LOGIN" text and its tap.
        if (block) block->setVisible(true);
        if (auto a = topChild("avatar")) a->setVisible(false);
        std::weak_ptr<TopProfileHeader> weak = weakSelf();
        wireOnce(inner, "innerProfile", pf::MouseEvent::MOUSE_DOWN, [weak](pf::Event&) {
            if (auto m = weak.lock()) m->openProfile();
        });
    }
}

// Fills the bar from the current user. It can run again on a bar that shows another state, so it
// sets the visibility that showSignedOut() may have turned off. The notification count comes
// separately, through the callback near the end.
void TopProfileHeader::showSignedIn() {
    auto user = DIVUUser::getInstance();
    auto top = userTop();
    // Kept in a member and also used here to choose the look of the bar and the coins and, in
    // portrait, whether the block shows.
    hasPassport = user->passportUser();
    top->gotoAndStop(hasPassport ? "vexa_vip" : "vexa_noVip");
    auto coins = std::dynamic_pointer_cast<pf::MovieClip>(topChild("coins"));
    if (coins) {
        coins->gotoAndStop(hasPassport ? "vip" : "noVip");
        coins->setVisible(true);
    }
    auto block = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(topChild("profile"));
    auto inner = block
                     ? std::dynamic_pointer_cast<pf::DisplayObjectContainer>(block->getChildByName("profile"))
                     : nullptr;
    std::weak_ptr<TopProfileHeader> weak = weakSelf();
    auto loadInto = [&user](const pf::DisplayObjectPtr& avatar) {
        auto a = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(avatar);
        auto image =
            a ? std::dynamic_pointer_cast<pf::DisplayObjectContainer>(a->getChildByName("avatarImage"))
              : nullptr;
        // The child at index 0 stays and the others go, from the top down: of three children, 2
        // and then 1 are removed. Pictures from earlier refreshes therefore do not pile up over
        // one another.
        if (!image) return;
        while (image->numChildren() > 1) image->removeChildAt(image->numChildren() - 1);
        DIVUUser::getUserAvatar(user->alias, image);
    };
    if (!landscape_) {
        if (block) block->setVisible(hasPassport);
        // The block, shown to VIP users, carries the nick; the bar's own picture stands apart.
        if (inner)
            if (auto alias = std::dynamic_pointer_cast<pf::TextField>(inner->getChildByName("alias")))
                alias->setText(user->alias);
        // The portrait badge stays hidden until onGotNotifications() has a count to show, so an
        // old number is not seen meanwhile.
        if (auto badge = topChild("notification")) badge->setVisible(false);
        if (counter_) counter_->updateCoins();
        auto avatar = topChild("avatar");
        if (avatar) {
            avatar->setVisible(true);
            loadInto(avatar);
            wireOnce(avatar, "avatar", pf::MouseEvent::MOUSE_DOWN, [weak](pf::Event&) {
                if (auto m = weak.lock()) m->openProfile();
            });
        }
    } else if (inner) {
        wireOnce(inner, "innerProfile", pf::MouseEvent::MOUSE_DOWN, [weak](pf::Event&) {
            if (auto m = weak.lock()) m->openProfile();
        });
        if (auto avatar = inner->getChildByName("avatar")) {
            avatar->setVisible(true);
            loadInto(avatar);
        }
        if (auto alias = std::dynamic_pointer_cast<pf::TextField>(inner->getChildByName("alias")))
            alias->setText(user->alias);
    }
    // The answer may find the header gone or the user signed out: the weak pointer covers the
    // first case and merged() the second.
    NotificationManager::getNotifications([weak](const pf::Value& list) {
        if (auto m = weak.lock()) m->onGotNotifications(list);
    });
    if (!landscape_)
        wireOnce(topChild("logo"), "logo", pf::MouseEvent::CLICK, [weak](pf::Event&) {
            if (auto m = weak.lock()) m->onLogoClicked();
        });
}

void TopProfileHeader::updateCoins() {
    // A counter that is not on the stage is left as it is.
    if (counter_ && counter_->stage()) counter_->updateCoins();
}

// ---------------------------------------------------------------- notifications

std::vector<std::string> TopProfileHeader::merged(const pf::Value& list) const {
    // withLocal copies the records, so the cached answer is never appended to; the recap is the
    // notification screen's, not the header's. The app's own records are the signed-in user's: an
    // answer that comes after a sign-out gets none.
    if (DIVUUser::isNotLogged()) {
        std::vector<std::string> out;
        // An answer that is not a list, such as a failed one, gives no records.
        if (list.isList())
            for (const auto& n : *list.list()) out.push_back(n.toText());
        return out;
    }
    return MenuNotifications::withLocal(list, false);
}

// Shows the count on the badge and keeps the records for the box. The badge sits inside the
// profile block in landscape and directly on the bar in portrait. Without a badge the records are
// still kept.
void TopProfileHeader::onGotNotifications(const pf::Value& list) {
    auto records = merged(list);
    auto block = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(topChild("profile"));
    auto badge = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(
        landscape_ ? (block ? block->getChildByName("notification") : nullptr) : topChild("notification"));
    if (badge) {
        if (auto t = std::dynamic_pointer_cast<pf::TextField>(badge->getChildByName("text")))
            t->setText(std::to_string(records.size()));
        // With no records the badge is hidden, so "0" is set but not shown.
        badge->setVisible(!records.empty());
        if (landscape_) {
            std::weak_ptr<TopProfileHeader> weak = weakSelf();
            wireOnce(badge, "badge", pf::MouseEvent::CLICK, [weak](pf::Event& e) {
                if (auto m = weak.lock()) m->openNotificationBox(&e);
            });
        }
    }
    // Moved last, because the count and the visibility above still read the records.
    notificationData = std::move(records);
}

// Works as a switch: with a box open, it closes it and stops there. Otherwise it builds one entry
// per record, stacked downwards under the badge. The event may be null.
void TopProfileHeader::openNotificationBox(pf::Event* e) {
    if (notificationContainer) {
        closeNotifications();
        return;
    }
    // A box that opens keeps its tap from what lies under the badge.
    if (e) e->stopPropagation();
    auto top = userTop();
    if (!top) return;
    notificationContainer = std::make_shared<pf::Sprite>();
    notificationContainer->setName("notificationContainer");
    double y;
    if (landscape_) {
        auto block = topChild("profile");
        // First entry's place: with the block at y 10 it is 50, and if that entry is 60 high the
        // next one goes to 110. A missing block counts as y 0.
        y = (block ? block->y() : 0) + 40;
    } else {
        auto badge = topChild("notification");
        y = (badge ? badge->y() : 0) + 50;
    }
    std::weak_ptr<TopProfileHeader> weak = weakSelf();
    for (size_t i = 0; i < notificationData.size(); ++i) {
        auto entry = pf::ClipLibrary::createAs<pf::MovieClip>("NotificationBox");
        if (!entry) continue;
        // Field 0 is the text and field 1 the colour; a record without a colour gets a black mark.
        // Fields 2 and 3, the link and the sender, are read when the entry is tapped.
        const auto f = fieldsOf(notificationData[i]);
        if (auto t = entry->getChild<pf::TextField>("text")) t->setText(f[0]);
        if (auto c = entry->getChild<pf::MovieClip>("color")) {
            pf::ColorTransform tint;
            tint.setColor(colourOf(f.size() > 1 ? f[1] : ""));
            c->setColorTransform(tint);
        }
        entry->setX(landscape_ ? 443 : 123);
        entry->setY(y);
        y += entry->height();
        entry->addEventListener(
            pf::MouseEvent::CLICK,
            [weak, i](pf::Event& ev) {
                ev.stopPropagation();
                if (auto m = weak.lock()) m->onNotificationClicked(i, &ev);
            },
            owner_);
        notificationContainer->addChild(entry);
    }
    top->addChild(notificationContainer);
}

// Takes the box off its parent and drops it. The null pointer is what tells openNotificationBox()
// that no box is open, so both steps belong together; with no box open the call does nothing.
void TopProfileHeader::closeNotifications() {
    if (!notificationContainer) return;
    if (auto* p = notificationContainer->parent()) p->removeChild(notificationContainer.get());
    notificationContainer.reset();
}

// Finds the record by its text, so it still works if the list has changed since the index was
// read. Of several equal records the first goes; one that is no longer there is ignored.
void TopProfileHeader::removeRecord(const std::string& record) {
    auto it = std::find(notificationData.begin(), notificationData.end(), record);
    if (it != notificationData.end()) notificationData.erase(it);
}

void TopProfileHeader::onNotificationClicked(size_t index, pf::Event* e) {
    // Holds the header until the end of the call, even if an action below lets go of its last
    // other owner.
    auto keep = shared_from_this();
    closeNotifications();
    // The list may have been replaced by a shorter one since the box was built, so the index is
    // tested before use.
    if (index >= notificationData.size()) return;
    // A copy, because removeRecord() erases the element itself while its text is still needed.
    const std::string record = notificationData[index];
    const auto f = fieldsOf(record);
    // For "Hi;0xFF0000;app//friend_request;nick" the link is "app//friend_request" and the sender
    // "nick". Missing fields are empty, and an empty link falls to the last branch.
    const std::string link = f.size() > 2 ? f[2] : std::string();
    const std::string sender = f.size() > 3 ? f[3] : std::string();
    if (link == "app//user_message") {
        MenuSeams::hooks().removeMessageNotices(sender);
        // Message notices and friend requests leave the list once tapped; the other kinds stay and
        // appear again when the box is next opened.
        removeRecord(record);
        openPrivateMessage(sender);
    } else if (link == "app//profile") {
        openProfileData(e);
    } else if (link == "app//friend_request") {
        MenuSeams::hooks().confirmFriend(sender);
        removeRecord(record);
    } else if (link == "app//market") {
        RateUtils::goToDefaultMarketORStore();
    } else {
        SessionLinks::openNotificationLink(link);
    }
}

void TopProfileHeader::openPrivateMessage(const std::string& sender) {
    auto& hooks = ScreenHooks::hooks();
    if (!landscape_) {
        // The sender's player card with its message view, which shows the conversation above the card or,
        // over the messaging screen, there with the card closed.
        if (!MenuSeams::hooks().openCardMessage(sender))
            headerLog().warn("No player card for the message notice of '{}'", sender);
        return;
    }
    // The conversation on the messaging screen on show, else on a new one.
    if (!MenuSeams::hooks().showConversationOnView(sender)) hooks.openMessaging(sender);
}

}  // namespace zt
