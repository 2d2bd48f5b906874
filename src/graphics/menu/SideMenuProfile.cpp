/*
 * Builds the signed-in user's menu from top to bottom and answers the taps on its rows. The
 * constructor places the picture, name, level block and counters, and the height these take
 * decides where the list of rows begins. Most rows toggle the menu and then put a screen on the
 * active screen; missions, recap and streak go through MenuSeams. Notification answers arrive
 * later through a weak reference, are assembled into notificationData and counted on the row's
 * badge, and the notification screen is handed that same list.
 */
#include "graphics/menu/SideMenuProfile.h"

#include "graphics/menu/MenuSeams.h"

#include "game/DIVUUser.h"
#include "game/GameFactory.h"
#include "graphics/menu/MenuNotifications.h"
#include "graphics/menu/MenuTap.h"
#include "graphics/menu/NotificationScreen.h"
#include "graphics/screen/Screen.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/shell/Entry.h"
#include "graphics/table/GameMenu.h"
#include "graphics/table/TableClips.h"
#include "graphics/table/TableMenuLayout.h"
#include "graphics/table/TableText.h"
#include "graphics/util/ClipArt.h"
#include "graphics/util/LobbySelection.h"
#include "platform/display/Palette.h"
#include "platform/display/TextField.h"
#include "platform/loop/EventLoop.h"
#include "utils/NotificationManager.h"
#include "utils/ResourceBundle.h"

namespace zt {

SideMenuProfile::SideMenuProfile() : SideMenu(Kind::Profile, "profile") {
    const auto& m = TableMenuLayout::of(landscape_);
    // The header's card: the user's picture with its VIP ring, then the title.
    setCardText(ResourceBundle::get("perfilUpper"));
    // The small picture goes in at index 0, beneath the card's other children, and the title moves
    // right by its width plus a gap of 10.
    if (auto c = card()) {
        const double small = m.fontSize * 1.5;
        auto badge = userPicture("sideMenuAvatar", small);
        c->addChildAt(badge, 0);
        if (auto title = c->getChild<pf::MovieClip>("cardTxt")) title->setX(small + 10);
    }
    auto side = getChild<pf::MovieClip>("sideMenu");
    auto user = DIVUUser::getInstance();
    const double block = landscape_ ? 112 : 190;
    const double pic = landscape_ ? 76 : 124;
    auto avatar = userPicture("sideMenuAvatar", pic);
    avatar->setX(24);
    // Centres the picture in the block: in landscape (112 - 76) / 2 leaves 18 above and below, in
    // portrait (190 - 124) / 2 leaves 33.
    avatar->setY(m.headerHeight + (block - pic) / 2);
    if (auto holder = avatar->getChildByName("avatar")) menuTap(holder, owner(), [this] { changeAvatar(); });
    if (side) side->addChild(avatar);
    // The button beside the large picture that changes it.
    const double edit = landscape_ ? 30 : 44;
    auto editButton = std::make_shared<pf::Sprite>();
    editButton->setName("editAvatar");
    auto disc = std::make_shared<pf::Shape>();
    disc->graphics().beginFill(pf::Palette::PRIMARY);
    disc->graphics().drawCircle(edit / 2, edit / 2, edit / 2);
    disc->graphics().endFill();
    editButton->addChild(disc);
    auto glyph = TableClips::iconClip({"foto"}, edit * 0.6);
    glyph->setX(edit / 2);
    glyph->setY(edit / 2);
    editButton->addChild(glyph);
    editButton->setButtonMode(true);
    // The disc and the glyph take no taps of their own, so a tap on either reaches the button that
    // carries the handler.
    editButton->setMouseChildren(false);
    // Sets the button over the picture's lower right corner. In landscape it starts at 24 + 76 -
    // 21 = 79 while the picture ends at 100, and its lower edge hangs 6 below the picture's.
    editButton->setX(24 + pic - edit * 0.7);
    editButton->setY(m.headerHeight + (block + pic) / 2 - edit * 0.8);
    menuTap(editButton, owner(), [this] { changeAvatar(); });
    if (side) side->addChild(editButton);
    // The width leaves a margin of 16 at the menu's right edge, since the text starts at pic + 44.
    // Without a user the name stays empty.
    auto name = ClipArt::text("profileName", user ? user->alias : "", m.fontSize * 1.1, pf::Palette::TEXT,
                              true, "left", m.width - pic - 60, m.fontSize * 1.6);
    const double column = m.headerHeight + (landscape_ ? 14 : 40);
    name->setX(pic + 44);
    name->setY(column);
    if (side) side->addChild(name);
    buildLevelBlock(pic + 44, column + m.fontSize * 1.8);
    // buildCounters returns the y below its strip, so the list starts 112 + 40 = 152 under the
    // header in landscape and 190 + 64 = 254 in portrait.
    setListTop(buildCounters(m.headerHeight + block));
    scrollTrack_ = landscape_ ? 324 : 351;
    addRow("sideMenuChangeAvatar", "foto", [this] { changeAvatar(); });
    addRow("sideMenuEditProfile", "edit", [this] {
        toggle(true);
        // The hook may be unset or give no screen. The loading sign is therefore shown only once a
        // screen has really been added, or nothing would be there to follow it.
        auto profile =
            ScreenHooks::hooks().newProfileDataScreen ? ScreenHooks::hooks().newProfileDataScreen() : nullptr;
        Screen* a = Screen::activeScreen();
        if (!a || !profile) return;
        a->addScreen(profile);
        Screen::showSimpleLoading();
    });
    if (MenuSeams::hooks().missionsEnabled()) {
        auto row = addRow("sideMenuDailyMissions", "dailyMissions", [this] {
            // An overlay kept from an earlier tap is closed first, because dailyMissionScreen
            // holds just one and is overwritten below.
            closeDailyMissions();
            MenuSeams::hooks().openMissions();
            dailyMissionScreen = MenuSeams::hooks().shownMissions();
        });
        markNew(row);
    }
    if (MenuSeams::hooks().recapAvailable(false)) {
        auto row = addRow("recap", "retrospectiva", [] { MenuSeams::hooks().openYearRecap(); });
        // The row's label is replaced by a text carrying the recap year, so it has to be fitted
        // again to its new length.
        if (auto label = row ? row->getChild<pf::TextField>("itemText") : nullptr) {
            label->setText(TableText::upperLabel(
                ResourceBundle::get("recap", std::to_string(MenuNotifications::RECAP_YEAR))));
            fitLabel(*label);
        }
        markNew(row);
    }
    if (MenuSeams::hooks().streakEnabled()) {
        auto row = addRow("streak", "streak", [] { MenuSeams::hooks().openStreak(); });
        // This entry's label keeps the message's own case.
        if (auto label = row ? row->getChild<pf::TextField>("itemText") : nullptr) {
            label->setText(ResourceBundle::get("streak"));
            fitLabel(*label);
        }
        markNew(row);
    }
    notification_ = addRow("notifications", "notification", [this] {
        // With no answer in yet, a null value is run through the same path, so the screen gets the
        // list that MenuNotifications assembles without the server's entries. A later answer
        // replaces it.
        if (!gotNotifications_) onGotNotificationsProfile(pf::Value());
        openNotificationBox();
    });
    addRow("achievementsUpper", "achiev", [this] { openAchievements(); });
    addRow("trophyUpper", "trofeu", [this] { openTrophies(); });
    addRow("performanceUpper", "desempenho", [this] {
        toggle(true);
        auto u = DIVUUser::getInstance();
        auto screen = u ? MenuSeams::hooks().newPerformanceScreen(u->alias) : nullptr;
        if (Screen* a = Screen::activeScreen(); a && screen) {
            a->addScreen(screen);
            Screen::scaleObj(screen.get());
        }
    });
    // The game is worked out at the tap, not when the row is built, so a selection made in between
    // counts.
    addRow("rankingUpper", "ranking",
           [] { openServerPage(RANKING_LINK, {pf::Value(rankingGame())}, HOUR_MS); });
    // Decided once, as the menu is built: a table opened or left afterwards does not change the
    // rows of this menu.
    if (!GameFactory::currentGame)
        addRow("sideMenuDisconnect", "disconnect", [this] {
            toggle(true);
            askSignOut();
        });
    finishRows();
    // The counts open their screens as their rows do.
    if (auto t = field("achievementsQtd")) menuTap(t, owner(), [this] { openAchievements(); });
    if (auto t = field("trophiesQtd")) menuTap(t, owner(), [this] { openTrophies(); });
}

void SideMenuProfile::changeAvatar() {
    toggle(true);
    GameMenu::sendPhoto();
}

void SideMenuProfile::openAchievements() {
    toggle(true);
    // No selection and an empty one both become "APP". Unlike rankingGame, this ignores the screen
    // on view: with a game selected on the GameChoice screen, achievements open for that game
    // while the ranking asks for "APP".
    const std::string game = LobbySelection::selectedGameType.value_or("");
    auto screen = MenuSeams::hooks().newAchievementScreen(game.empty() ? "APP" : game);
    if (Screen* a = Screen::activeScreen(); a && screen) a->addScreen(screen);
}

void SideMenuProfile::openTrophies() {
    toggle(true);
    auto screen = MenuSeams::hooks().newTrophyScreen();
    if (Screen* a = Screen::activeScreen(); a && screen) a->addScreen(screen);
}

// Accepts a null row, so callers can pass on what addRow gave them unchecked. A row whose "promo"
// child is missing or is no MovieClip stays unmarked.
void SideMenuProfile::markNew(const pf::MovieClipPtr& row) {
    auto promo = row ? std::dynamic_pointer_cast<pf::MovieClip>(row->getChildByName("promo")) : nullptr;
    if (!promo) return;
    promo->gotoAndStop("novidade");
    promo->setVisible(true);
}

bool SideMenuProfile::closeDailyMissions() {
    if (!dailyMissionScreen) return false;
    // The member is emptied before the overlay is closed: the local pointer keeps the overlay
    // alive during the call, and anything that asks meanwhile finds none held. One that has
    // already left the stage is only forgotten, and the answer is false.
    auto missions = std::move(dailyMissionScreen);
    dailyMissionScreen.reset();
    const bool shown = missions->stage() != nullptr;
    if (shown) MenuSeams::hooks().closeMissions(*missions);
    return shown;
}

std::string SideMenuProfile::rankingGame() {
    Screen* a = Screen::activeScreen();
    const std::string game = LobbySelection::selectedGameType.value_or("");
    if (game.empty() || (a && a->is(ScreenKind::GameChoice))) return "APP";
    return game;
}

void SideMenuProfile::askNotifications() {
    // The request does not keep the menu alive; an answer that comes after it is gone is dropped.
    std::weak_ptr<pf::DisplayObject> weak = weak_from_this();
    NotificationManager::getNotifications([weak](const pf::Value& list) {
        if (auto me = std::static_pointer_cast<SideMenuProfile>(weak.lock()))
            me->onGotNotificationsProfile(list);
    });
}

void SideMenuProfile::onGotNotificationsProfile(const pf::Value& notifications) {
    gotNotifications_ = true;
    // A fresh list is filled for each answer, so the requests repeated at every toggle never add
    // the same entries twice.
    auto list = pf::List::make();
    for (const auto& entry : MenuNotifications::forProfileMenu(notifications)) list->push(pf::Value(entry));
    notificationData = list;
    auto promo = notification_ ? notification_->getChild<pf::Sprite>("promo") : nullptr;
    if (!promo || list->empty()) return;
    auto count = promo->getChild<pf::TextField>("quantityOfNotifications");
    // The count's text field is made at the first need and found by its name afterwards, so later
    // answers only rewrite it.
    if (!count) {
        count = ClipArt::text("quantityOfNotifications", "", 16, 0xFFFFFF, true, "center", 56, 24);
        count->setY(1);
        promo->addChild(count);
    }
    // Nine entries show "9", ten or more show "+9".
    count->setText(list->size() > 9 ? std::string("+9") : std::to_string(list->size()));
    if (auto badge = std::dynamic_pointer_cast<pf::MovieClip>(promo)) badge->gotoAndStop("notifications");
    promo->setVisible(true);
}

std::string SideMenuProfile::notificationCountText() const {
    auto promo = notification_ ? notification_->getChild<pf::Sprite>("promo") : nullptr;
    auto count = promo ? promo->getChild<pf::TextField>("quantityOfNotifications") : nullptr;
    return promo && promo->visible() && count ? count->text() : std::string();
}

void SideMenuProfile::openNotificationBox() {
    Screen* root = Screen::rootScreen();
    if (!root) return;
    auto screen = std::make_shared<NotificationScreen>();
    root->addScreen(screen);
    screen->setNotificationPanel(notificationData);
}

}  // namespace zt
