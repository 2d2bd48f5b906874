// The profile header's menus and panels: the home and profile side menus, the older top menu, the
// panels of its further frames and the back chain that closes what it opened, one step a press.
#include "extension/AdvertsExtension.h"
#include "extension/ExtensionManager.h"
#include "game/DIVUUser.h"
#include "graphics/account/LoginScreen.h"
#include "graphics/component/ComboBox.h"
#include "graphics/menu/MenuSeams.h"
#include "graphics/menu/MenuTop.h"
#include "graphics/menu/SideMenuHome.h"
#include "graphics/menu/SideMenuProfile.h"
#include "graphics/profile/TopProfileHeader.h"
#include "graphics/screen/Screen.h"
#include "graphics/screen/ScreenSideMenu.h"
#include "graphics/shell/Entry.h"
#include "graphics/shell/UserCredit.h"
#include "graphics/table/GameMenu.h"
#include "utils/InternetChecker.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

/// The screen's design height below which the banner leaves for the sign-in screen (portrait).
constexpr int SHORT_SCREEN_H = 1137 + 65;

/// The menu to open: the one held while it may be reused and is open, else a new one. A menu that
/// closed takes itself off the screen a moment later, so it is never opened again.
template <class Menu, class SetUp>
Menu& heldOrNew(std::shared_ptr<Menu>& menu, bool reuse, SetUp&& setUp) {
    if (menu && !(reuse && menu->open)) {
        menu->removeNow();
        menu.reset();
    }
    if (!menu) {
        menu = std::make_shared<Menu>();
        setUp(menu);
    }
    return *menu;
}

bool insidePhotoEditor(const pf::DisplayObject& o) {
    for (auto* p = o.parent(); p; p = p->parent())
        if (p->name() == "PhotoScreen") return true;
    return false;
}

}  // namespace

void TopProfileHeader::placeSideMenu(SideMenu& menu) {
    auto* stage = Screen::getStage();
    if (!stage) return;
    if (!menu.parent()) Screen::scaleObj(&menu);
    stage->addChild(menu.shared_from_this());
    // From here the menu slides in: the right edge upright, 960 lying down.
    menu.setX((landscape_ ? 960 : 640) * menu.scaleX());
}

void TopProfileHeader::adopt(const std::shared_ptr<SideMenu>& menu) {
    std::weak_ptr<TopProfileHeader> weak = weakSelf();
    menu->onGone = [weak](SideMenu& gone) {
        auto me = weak.lock();
        if (!me) return;
        if (me->sideMenuHome.get() == &gone) me->sideMenuHome.reset();
        if (me->sideMenuProfile.get() == &gone) me->sideMenuProfile.reset();
    };
    menu->onSwitch = [weak](SideMenu::Kind to) {
        auto me = weak.lock();
        if (!me) return;
        // The other menu stands already open where this one is, with no slide; then this one goes.
        auto oldHome = me->sideMenuHome;
        auto oldProfile = me->sideMenuProfile;
        me->sideMenuHome.reset();
        me->sideMenuProfile.reset();
        if (to == SideMenu::Kind::Home) {
            auto home = std::make_shared<SideMenuHome>();
            me->adopt(home);
            me->sideMenuHome = home;
            me->placeSideMenu(*home);
            home->openMenu(false, false);
        } else if (to == SideMenu::Kind::Profile) {
            auto profile = std::make_shared<SideMenuProfile>();
            me->adopt(profile);
            me->sideMenuProfile = profile;
            me->placeSideMenu(*profile);
            profile->toggle(false);
        } else if (to == SideMenu::Kind::Credits) {
            UserCredit::openCreditSideMenu();
        }
        if (oldHome) oldHome->removeNow();
        if (oldProfile) oldProfile->removeNow();
    };
}

void TopProfileHeader::openMenu() {
    closeNotifications();
    closeProfile();
    auto& home = heldOrNew(sideMenuHome, true, [this](const std::shared_ptr<SideMenu>& m) { adopt(m); });
    if (!home.parent()) placeSideMenu(home);
    home.openMenu(false, true);
}

void TopProfileHeader::openProfile() {
    if (landscape_) closeNotifications();
    if (Entry::offlineMode) {
        const bool reached = InternetChecker::internetOk;
        const std::string message = InternetChecker::check();
        Screen::showOverlay(reached ? message : ResourceBundle::get("youNeedInternetToLogin"));
        return;
    }
    Screen* a = Screen::activeScreen();
    if (!DIVUUser::isLogged()) {
        if (landscape_ || Screen::getMaxH() < SHORT_SCREEN_H) ExtensionManager::getAds().destroyAd();
        if (auto login = LoginScreen::getInstance(true, true); a && login) a->addScreen(login);
        return;
    }
    if (landscape_ && a && a->is(ScreenKind::Message)) {
        a->goBack();
        return;
    }
    // Portrait makes the menu anew at every opening; landscape keeps the one it made.
    auto& profile =
        heldOrNew(sideMenuProfile, landscape_, [this](const std::shared_ptr<SideMenu>& m) { adopt(m); });
    if (!profile.parent()) placeSideMenu(profile);
    profile.toggle(true);
    closeProfile();
    closeNotifications();
}

void TopProfileHeader::openMenuTop(pf::DisplayObjectContainer& container) {
    if (menuTop) {
        closeMenuTop();
        return;
    }
    menuTop = MenuTop::create();
    std::weak_ptr<TopProfileHeader> weak = weakSelf();
    menuTop->addEventListener(
        pf::Event::CLOSE,
        [weak](pf::Event&) {
            if (auto me = weak.lock()) me->onCloseMenu();
        },
        owner_);
    auto top = userTop();
    menuTop->setY(y() + (top ? top->y() + top->height() : 0) - 4);
    container.addChild(menuTop);
    if (!landscape_) {
        currentLand = ResourceBundle::getUserPreferredLocale();
        if (menuTop->menuTopMc)
            if (auto arrow = menuTop->menuTopMc->getChild<pf::MovieClip>("arrow"))
                arrow->gotoAndStop(hasPassport ? "vip" : "noVip");
    }
}

void TopProfileHeader::closeMenuTop() {
    if (!menuTop) return;
    auto menu = std::move(menuTop);
    menuTop.reset();
    if (!landscape_) menu->closeConfig();
    if (auto* p = menu->parent()) p->removeChild(menu.get());
    if (landscape_) return;
    // A language chosen in the menu's settings redraws the screen under it (not a table).
    Screen* a = Screen::activeScreen();
    if (a && !a->isGameTable() && ResourceBundle::getUserPreferredLocale() != currentLand) a->reinit();
}

void TopProfileHeader::onCloseMenu() {
    closeMenuTop();
}

void TopProfileHeader::onLogout() {
    if (Screen* a = Screen::activeScreen()) a->logout();
}

bool TopProfileHeader::closeProfile() {
    if (frame() == restFrame_) return false;
    gotoFrame(restFrame_);
    initUser();
    if (Screen* a = Screen::activeScreen(); a && a->is(ScreenKind::RoomChoice)) {
        if (auto& scroll = MenuSeams::hooks().roomChoiceScroll) scroll(true);
    }
    return true;
}

bool TopProfileHeader::goBack(pf::Event* e, bool backIcon) {
    auto keep = shared_from_this();
    ExtensionManager::getAds().showAd();
    Screen* a = Screen::activeScreen();
    // The credits menu the coin counter opened.
    auto credits = std::dynamic_pointer_cast<SideMenu>(UserCredit::sideMenu);
    const auto closeCredits = [&credits] {
        if (!credits || !credits->open) return false;
        credits->openMenu();
        UserCredit::sideMenu.reset();
        return true;
    };
    if (landscape_) {
        if (MenuTop::isConfigScreenVisible()) {
            MenuTop::closeConfigScreen();
            return true;
        }
        if (closeProfile()) return true;
        if (MenuSeams::hooks().closeShownBugReport()) return true;
        if (MenuSeams::hooks().closeShownSearchScreen()) return true;
    } else {
        // A panel's list popup goes first, and alone.
        if (comboBox && comboBox->parent()) {
            comboBox->parent()->removeChild(comboBox.get());
            comboBox.reset();
            return true;
        }
        if (menuTop && menuTop->removeOverlay()) return true;
        if (menuTop) {
            auto menu = std::move(menuTop);
            menuTop.reset();
            if (auto* p = menu->parent()) p->removeChild(menu.get());
            return true;
        }
    }
    if (GameMenu::choice && GameMenu::choice->parent()) {
        GameMenu::closeChoiceOverlay();
        return true;
    }
    if (editAvatarOverlay) {
        GameMenu::cancelPhoto();
        editAvatarOverlay = false;
        return true;
    }
    // Portrait closes the credits menu before the home menu's player search, landscape after it.
    if (!landscape_ && closeCredits()) return true;
    if (sideMenuHome && sideMenuHome->closeSearchScreen()) return true;
    if (landscape_ && closeCredits()) return true;
    if (sideMenuHome && sideMenuHome->open) {
        sideMenuHome->toggle(true);
        sideMenuHome.reset();
        return true;
    }
    if (sideMenuProfile && sideMenuProfile->dailyMissionScreen) {
        auto missions = sideMenuProfile->dailyMissionScreen;
        // Portrait closes them however they stand; landscape takes them off only while they show.
        // Either way the press is spent on them, even when they had already gone.
        if (landscape_) {
            sideMenuProfile->dailyMissionScreen.reset();
            if (missions->stage()) missions->parent()->removeChild(missions.get());
        } else {
            sideMenuProfile->closeDailyMissions();
        }
        return true;
    }
    if (sideMenuProfile && sideMenuProfile->open) {
        sideMenuProfile->toggle(true);
        sideMenuProfile.reset();
        return true;
    }
    if (!landscape_ && closeProfile()) return true;
    if (insidePhotoEditor(*this)) {
        GameMenu::cancelPhoto();
        return true;
    }
    if (a && a->is(ScreenKind::GameChoice) && e) {
        a->showOptionDialog(ResourceBundle::get("areYouSureExit"), [a](pf::Event& ev) { a->exit(&ev); });
        return true;
    }
    if (backIcon && a) {
        a->goBack();
        return true;
    }
    return false;
}

}  // namespace zt
