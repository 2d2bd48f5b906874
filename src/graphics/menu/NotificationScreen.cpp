/*
 * Shows notification records as a draggable column of cards and acts on a tap. init() makes the
 * clip and sets up the frame, title and exit buttons; setNotificationPanel() then splits the
 * records and builds the cards, so it has to come second. A tap or an exit first leaves this
 * screen and then works on whichever screen has become active. Handlers belong to two owners, one
 * for the chrome and one for the cards, so either group can be renewed without touching the other.
 */
#include "graphics/menu/NotificationScreen.h"

#include "graphics/component/DragableObject.h"
#include "graphics/menu/MenuSeams.h"
#include "graphics/menu/MenuTap.h"
#include "graphics/menu/NotificationClips.h"
#include "graphics/menu/SessionLinks.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/screen/ScreenTopMenu.h"
#include "graphics/table/TableText.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/TextField.h"
#include "platform/loop/EventLoop.h"
#include "utils/Logger.h"
#include "utils/RateUtils.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

Logger& noticeLog() {
    static Logger& log = Logger::getLogger("NotificationScreen");
    return log;
}

}  // namespace

NotificationScreen::NotificationScreen() {
    setName("NotificationScreen");
}

NotificationScreen::~NotificationScreen() = default;

std::vector<std::string> NotificationScreen::fieldsOf(const std::string& record) {
    std::vector<std::string> out;
    size_t start = 0;
    // An empty record still gives one empty field, so element 0 can be read unchecked, while later
    // fields need a size test. "Hi;;app//market" gives "Hi", "" and "app//market".
    while (true) {
        const size_t semi = record.find(';', start);
        out.push_back(record.substr(start, semi == std::string::npos ? std::string::npos : semi - start));
        if (semi == std::string::npos) break;
        start = semi + 1;
    }
    return out;
}

pf::MovieClipPtr NotificationScreen::panel() const {
    return background ? background->getChild<pf::MovieClip>("notification") : nullptr;
}

void NotificationScreen::init() {
    Screen::init();
    // The clip is made once, so another init() reuses it.
    if (!background) {
        background = pf::ClipLibrary::createAs<pf::MovieClip>("NotificationScreen");
        if (!background) {
            noticeLog().error("The notification screen has no clip");
            return;
        }
        addChild(background);
    }
    build();
    scaleObj(this);
}

void NotificationScreen::reinit() {
    build();
}

void NotificationScreen::build() {
    // Dropping the former taps first keeps back and close from running onClose twice after a
    // reinit.
    chromeOwner_.cancelAll();
    const std::string frame = isLandscape() ? "land" : "port";
    // The frame is set on the outer clip and on the panel before a child is looked up, as the two
    // orientations have their own children under the same names.
    background->gotoAndStop(frame);
    auto p = panel();
    if (!p) return;
    p->gotoAndStop(frame);
    // A weak pointer, so that a waiting tap handler doesn't keep the screen alive.
    std::weak_ptr<Screen> weak = self();
    auto closeFn = [weak] {
        if (auto me = std::static_pointer_cast<NotificationScreen>(weak.lock())) me->onClose();
    };
    menuTap(p->getChildByName("back"), chromeOwner_, closeFn);
    menuTap(p->getChildByName("close"), chromeOwner_, closeFn);
    auto topo = p->getChild<pf::MovieClip>("topo");
    if (auto icon = topo ? topo->getChild<pf::MovieClip>("icon") : nullptr) icon->gotoAndStop("notification");
    if (auto title = topo ? topo->getChild<pf::TextField>("title") : nullptr)
        title->setText(TableText::upperLabel(ResourceBundle::get("notifications")));
    if (auto none = p->getChildByName("noMsgText")) none->setVisible(false);
}

void NotificationScreen::setNotificationPanel(const pf::ListPtr& list) {
    // A null list is treated as an empty one and leads to the no-messages text.
    list_ = list ? list : pf::List::make();
    auto p = panel();
    auto sc = p ? p->getChild<pf::MovieClip>("sc") : nullptr;
    if (!sc) return;
    entryOwner_.cancelAll();
    entries_.clear();
    // The two callbacks switch mouse input for everything inside the list area; while it is off, a
    // card under the finger gets no tap.
    drag_ = std::make_unique<DragableObject>(
        sc, nullptr, nullptr, [sc](pf::Event*) { sc->setMouseChildren(true); },
        [sc](pf::Event*) { sc->setMouseChildren(false); }, false, false, std::nullopt, -1, true);
    if (list_->empty()) {
        if (auto none = p->getChild<pf::TextField>("noMsgText")) {
            none->setText(ResourceBundle::get("notificationsNoMsg"));
            none->setVisible(true);
        }
        return;
    }
    const bool land = isLandscape();
    double y = 0;
    std::weak_ptr<Screen> weak = self();
    for (size_t i = 0; i < list_->size(); ++i) {
        // A value that is not text becomes an empty record and still gets a card.
        const std::string record = (*list_)[i].isText() ? (*list_)[i].toText() : std::string();
        const auto f = fieldsOf(record);
        auto entry = pf::ClipLibrary::createAs<pf::MovieClip>(land ? "NotificationPanelHoriz"
                                                                   : "NotificationPanelVert");
        if (!entry) continue;
        if (auto category = entry->getChild<pf::MovieClip>("category")) {
            const std::string wanted = f.size() > 4 ? f[4] : std::string();
            category->gotoAndStop(!wanted.empty() && category->frameOfLabel(wanted) > 0 ? wanted : "social");
        }
        if (auto text = entry->getChild<pf::TextField>("panelText")) {
            text->setText(f[0] == "emailNotConfirmed" ? ResourceBundle::get("confirmEmail") : f[0]);
            text->setMouseEnabled(false);
        }
        for (const char* hidden : {"panelTime", "close"})
            if (auto o = entry->getChildByName(hidden)) o->setVisible(false);
        const std::string link = f.size() > 2 ? f[2] : std::string();
        const std::string sender = f.size() > 3 ? f[3] : std::string();
        // The record is captured by value because it has to be found again by its text, when its
        // position in the list may have changed.
        menuTap(entry->getChildByName("bg"), entryOwner_, [weak, i, link, sender, record] {
            if (auto me = std::static_pointer_cast<NotificationScreen>(weak.lock()))
                me->onEntry(i, link, sender, record);
        });
        entry->setY(y);
        y += entry->height();
        drag_->_container->addChild(entry);
        entries_.push_back(entry);
    }
    drag_->setPanelBounds(
        pf::Rectangle(0, 0, NotificationClips::listWidth(land), NotificationClips::listHeight(land)));
}

void NotificationScreen::removeRecord(const std::string& record) {
    if (!list_) return;
    // Removes the first equal record and returns at once, because erase invalidates the iterator.
    // A duplicate stays in the list.
    for (auto it = list_->begin(); it != list_->end(); ++it)
        if (it->isText() && it->toText() == record) {
            list_->erase(it);
            return;
        }
}

void NotificationScreen::onEntry(size_t index, const std::string& link, const std::string& sender,
                                 const std::string& record) {
    (void)index;
    // goBack() may release the last other reference to this screen. `keep` holds it to the end of
    // the method, as removeRecord still needs list_.
    auto keep = self();
    goBack();
    // Read after goBack(), so this is the screen left active once this one has gone.
    Screen* active = activeScreen();
    if (link == "app//buy_item") {
        MenuSeams::hooks().openItemStore();
        auto* loop = pf::EventLoop::currentOrNull();
        // The time of the tap is stored under the record's full text, so a record that differs in
        // one field has its own key. Without an event loop the value is 0. The record itself stays
        // in the list.
        Register::getInstance().setValue("viewed_" + record, static_cast<double>(loop ? loop->wallNow() : 0));
    } else if (link == "app//user_message") {
        MenuSeams::hooks().removeMessageNotices(sender);
        removeRecord(record);
        ScreenHooks::hooks().openPlayerCard(sender);
        ScreenHooks::hooks().openMessaging(sender);
    } else if (link == "app//profile") {
        auto profile = ScreenHooks::hooks().newProfileDataScreen();
        if (active && profile) active->addScreen(profile);
    } else if (link == "app//recap") {
        MenuSeams::hooks().openYearRecap();
    } else if (link == "app//friend_request") {
        MenuSeams::hooks().confirmFriend(sender);
        removeRecord(record);
    } else if (link == "app//market") {
        RateUtils::goToDefaultMarketORStore();
    } else if (link == "app//confirmEmail") {
        SessionLinks::openNotificationLink(ResourceBundle::getSite() + CONFIRM_EMAIL_PAGE);
    } else {
        SessionLinks::openNotificationLink(link);
    }
}

void NotificationScreen::onClose() {
    auto keep = self();
    goBack();
    if (Screen* a = activeScreen())
        if (auto top = a->getTopMenu()) top->openMenuPerfil(false);
}

}  // namespace zt
