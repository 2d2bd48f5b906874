#include "graphics/menu/SideMenuProfile.h"

#include "graphics/menu/MenuSeams.h"

#include "game/DIVUUser.h"
#include "game/GameFactory.h"
#include "graphics/menu/MenuNotifications.h"
#include "graphics/menu/NotificationScreen.h"
#include "graphics/screen/Screen.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/shell/Entry.h"
#include "graphics/table/GameMenu.h"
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
    setTitle(ResourceBundle::get("sideMenuProfileTitle"));
    auto side = getChild<pf::MovieClip>("sideMenu");
    auto user = DIVUUser::getInstance();
    const bool vip = user && user->passportUser();
    const double block = landscape_ ? 112 : 190;
    const double pic = landscape_ ? 76 : 124;
    auto avatar = std::make_shared<pf::MovieClip>();
    avatar->setName("sideMenuAvatar");
    avatar->addLabel("noVip", 1);
    avatar->addLabel("vip", 1);
    auto ring = std::make_shared<pf::Shape>();
    ring->graphics().beginFill(vip ? ClipArt::GOLD : pf::Palette::PRIMARY);
    ring->graphics().drawCircle(pic / 2, pic / 2, pic / 2 + 4);
    ring->graphics().endFill();
    avatar->addChild(ring);
    auto holder = std::make_shared<pf::MovieClip>();
    holder->setName("avatar");
    auto image = std::make_shared<pf::MovieClip>();
    image->setName("avatarImage");
    auto face = std::make_shared<pf::Shape>();
    face->graphics().beginFill(0xE6EAF2);
    face->graphics().drawCircle(pic / 2, pic / 2, pic / 2);
    face->graphics().endFill();
    image->addChild(face);
    holder->addChild(image);
    avatar->addChild(holder);
    avatar->setX(24);
    avatar->setY(m.headerHeight + (block - pic) / 2);
    if (side) side->addChild(avatar);
    auto name = ClipArt::text("profileName", user ? user->alias : "", m.fontSize * 1.1, pf::Palette::TEXT,
                              true, "left", m.width - pic - 60, m.fontSize * 1.6);
    const double column = m.headerHeight + (landscape_ ? 8 : 28);
    name->setX(pic + 44);
    name->setY(column);
    if (side) side->addChild(name);
    auto status = ClipArt::text(
        "vipStatus", ResourceBundle::get(vip ? "sideMenuVipActive" : "sideMenuVipNone"), m.fontSize * 0.75,
        vip ? 0xB8860B : pf::Palette::TEXT_MUTED, true, "left", m.width - pic - 60, m.fontSize * 1.2);
    status->setX(pic + 44);
    status->setY(column + m.fontSize * 1.45);
    if (side) side->addChild(status);
    if (user && DIVUUser::isLogged()) DIVUUser::getUserAvatar(user->alias, image);
    buildLevelBlock(pic + 44, column + m.fontSize * 2.6);
    setListTop(buildCounters(m.headerHeight + block));
    // The PC edition goes from this row straight to the avatar editor; elsewhere it opens the
    // chooser of a picture source.
    if (!Entry::isGooglePlayPC())
        addRow("sideMenuChangeAvatar", "foto", [this] {
            toggle(true);
            GameMenu::sendPhoto();
        });
    else if (ScreenHooks::hooks().newAvatarMakerScreen())
        addRow("sideMenuChangeAvatar", "foto", [this] {
            toggle(true);
            Screen* a = Screen::activeScreen();
            if (auto editor = ScreenHooks::hooks().newAvatarMakerScreen(); a && editor) a->addScreen(editor);
        });
    // Only where the app has a profile screen: made with the menu, shown by the row.
    if (auto profile = ScreenHooks::hooks().newProfileDataScreen())
        addRow("sideMenuEditProfile", "edit", [this, profile] {
            removeNow();
            if (Screen* a = Screen::activeScreen()) a->addScreen(profile);
            Screen::showSimpleLoading();
        });
    if (MenuSeams::hooks().missionsEnabled()) {
        auto row = addRow("sideMenuDailyMissions", "dailyMissions", [this] {
            closeDailyMissions();
            MenuSeams::hooks().openMissions();
            dailyMissionScreen = MenuSeams::hooks().shownMissions();
        });
        markNew(row);
    }
    if (MenuSeams::hooks().recapAvailable(false)) {
        auto* loop = pf::EventLoop::currentOrNull();
        auto row = addRow("recap", "retrospectiva", [this] {
            removeNow();
            MenuSeams::hooks().openYearRecap();
        });
        // The label names the year the recap tells of; the badge marks the entry as new.
        const int year = MenuNotifications::recapYear(loop ? loop->wallNow() : 0);
        if (auto label = row ? row->getChild<pf::TextField>("itemText") : nullptr)
            label->setText(TableText::upperLabel(ResourceBundle::get("recap", std::to_string(year))));
        markNew(row);
    }
    if (MenuSeams::hooks().streakEnabled()) {
        auto row = addRow("streak", "streak", [this] {
            removeNow();
            MenuSeams::hooks().openStreak();
        });
        // This entry's label keeps the message's own case.
        if (auto label = row ? row->getChild<pf::TextField>("itemText") : nullptr)
            label->setText(ResourceBundle::get("streak"));
        markNew(row);
    }
    notification_ = addRow("notifications", "notification", [this] {
        if (!gotNotifications_) onGotNotificationsProfile(pf::Value());
        openNotificationBox();
    });
    if (MenuSeams::hooks().newAchievementScreen("APP"))
        addRow("achievementsUpper", "achiev", [this] {
            const std::string game = LobbySelection::selectedGameType.value_or("");
            auto screen = MenuSeams::hooks().newAchievementScreen(game.empty() ? "APP" : game);
            removeNow();
            if (Screen* a = Screen::activeScreen(); a && screen) a->addScreen(screen);
        });
    if (MenuSeams::hooks().newTrophyScreen())
        addRow("trophyUpper", "trofeu", [this] {
            auto screen = MenuSeams::hooks().newTrophyScreen();
            removeNow();
            if (Screen* a = Screen::activeScreen(); a && screen) a->addScreen(screen);
        });
    if (user && MenuSeams::hooks().newPerformanceScreen(user->alias))
        addRow("performanceUpper", "desempenho", [this] {
            auto u = DIVUUser::getInstance();
            auto screen = u ? MenuSeams::hooks().newPerformanceScreen(u->alias) : nullptr;
            removeNow();
            if (Screen* a = Screen::activeScreen(); a && screen) a->addScreen(screen);
        });
    addRow("rankingUpper", "ranking",
           [] { openServerPage(RANKING_LINK, {pf::Value(rankingGame())}, HOUR_MS); });
    if (!GameFactory::currentGame)
        addRow("sideMenuDisconnect", "disconnect", [this] {
            toggle(true);
            askSignOut();
        });
    finishRows();
}

void SideMenuProfile::markNew(const pf::MovieClipPtr& row) {
    auto promo = row ? std::dynamic_pointer_cast<pf::MovieClip>(row->getChildByName("promo")) : nullptr;
    if (!promo) return;
    promo->gotoAndStop("novidade");
    promo->setVisible(true);
}

bool SideMenuProfile::closeDailyMissions() {
    if (!dailyMissionScreen) return false;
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
    std::weak_ptr<pf::DisplayObject> weak = weak_from_this();
    NotificationManager::getNotifications([weak](const pf::Value& list) {
        if (auto me = std::static_pointer_cast<SideMenuProfile>(weak.lock()))
            me->onGotNotificationsProfile(list);
    });
}

void SideMenuProfile::onGotNotificationsProfile(const pf::Value& notifications) {
    gotNotifications_ = true;
    auto list = pf::List::make();
    for (const auto& entry : MenuNotifications::forProfileMenu(notifications)) list->push(pf::Value(entry));
    notificationData = list;
    auto promo = notification_ ? notification_->getChild<pf::Sprite>("promo") : nullptr;
    if (!promo || list->empty()) return;
    auto count = promo->getChild<pf::TextField>("quantityOfNotifications");
    if (!count) {
        count = ClipArt::text("quantityOfNotifications", "", 16, 0xFFFFFF, true, "center", 56, 24);
        count->setY(1);
        promo->addChild(count);
    }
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
