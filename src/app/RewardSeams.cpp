#include "app/RewardSeams.h"

#include <memory>

#include "platform/value/List.h"

#include "connection/DIVUSharedController.h"
#include "graphics/lobby/RewardBtn.h"
#include "graphics/menu/MenuSeams.h"
#include "graphics/menu/SideMenuCredits.h"
#include "graphics/menu/TopMenu.h"
#include "graphics/rewards/AncorageBonus.h"
#include "graphics/rewards/DailyBonusPopUp.h"
#include "graphics/rewards/DailyMissionScreen.h"
#include "graphics/rewards/NotifyPopup.h"
#include "graphics/rewards/WatchVideo.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/Screen.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/shell/ShellHooks.h"
#include "graphics/shell/UserCredit.h"
#include "streak/UserStreak.h"
#include "streak/UserStreakScreen.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ScreenServices.h"

namespace zt {

namespace {

std::shared_ptr<SideMenuCredits> newWidgetCreditsMenu() {
    auto menu = std::make_shared<SideMenuCredits>();
    // The header's tabs lead to the bar's other menus, where the screen has a bar; the credits menu
    // gives way in any case, and the next tap makes a new one.
    menu->onSwitch = [](SideMenu::Kind to) {
        if (auto held = std::dynamic_pointer_cast<SideMenu>(UserCredit::sideMenu)) held->removeNow();
        UserCredit::sideMenu.reset();
        Screen* a = Screen::activeScreen();
        auto top = a ? std::dynamic_pointer_cast<TopMenu>(a->getTopMenu()) : nullptr;
        if (!top) return;
        if (to == SideMenu::Kind::Home) top->switchToHome();
        if (to == SideMenu::Kind::Profile) top->switchToProfile();
    };
    return menu;
}

void openWidgetCreditsMenu() {
    auto* stage = Screen::getStage();
    if (!stage) return;
    auto menu = std::dynamic_pointer_cast<SideMenuCredits>(UserCredit::sideMenu);
    if (menu && !menu->open && (menu->parent() || menu->builtLandscape() != Screen::isLandscape())) {
        // Still sliding away, its removal due, or laid out for the other orientation: a new menu
        // takes its place.
        menu->removeNow();
        menu.reset();
    }
    if (!menu) {
        menu = newWidgetCreditsMenu();
        UserCredit::sideMenu = menu;
    }
    // The menu is kept for the next tap; one that slid away goes back on top of the stage.
    if (!menu->parent()) {
        stage->addChild(menu);
        Screen::scaleObj(menu.get());
    }
    // At the right edge of the design space, from where it slides in.
    menu->setX((Screen::isLandscape() ? 1137 : 640) * menu->scaleX());
    menu->updateUserCoins(UserCredit::userCoinsCache);
    menu->updateUserPassport();
    menu->openMenu();
}

}  // namespace

void RewardSeams::install() {
    auto& h = ScreenHooks::hooks();
    h.newDailyBonusPopUp = [](int value, int streak, const pf::Value& next,
                              bool haveNewBonus) -> pf::DisplayObjectPtr {
        DailyBonusPopUp::noteOddValues(value, streak, next);
        // One popup at a time: a second call takes the place of the first.
        DailyBonusPopUp::replaceOpen();
        auto popup = std::make_shared<DailyBonusPopUp>();
        popup->init(value, streak, next, haveNewBonus);
        return popup;
    };
    h.newAncorageBonus = [](const std::string& gameType, double bonus,
                            const pf::Value& tableType) -> pf::DisplayObjectPtr {
        auto offer = std::make_shared<AncorageBonus>();
        offer->init(gameType, bonus, tableType);
        return offer;
    };
    h.achievementPopup = [](const std::string& title, const std::string& desc, const std::string& type,
                            const std::string& url, int amount, bool withCoins) -> pf::AnimationPtr {
        return std::make_shared<NotifyPopup>(title, desc, type, url, amount, withCoins)
            ->showAchievmentNotify();
    };
    // The daily missions: their service's address on every screen's start, the baseline at a table's
    // start and the progress at a game's end, the profile menu's row.
    h.setDailyMissionConfig = [] { DailyMissionScreen::setDailyMissionConfig(); };
    h.getMyMissions = [] { DailyMissionScreen::getMyMissions(); };
    h.incrementMission = [](const std::string& type, const pf::MapPtr& vars, std::function<void()> func) {
        DailyMissionScreen::incrementMission(type, vars, std::move(func));
    };
    h.notifyDailyMissionProgress = [] { DailyMissionScreen::notifyDailyMissionProgress(); };
    h.raiseAchievementDialog = [] {
        auto dialog = NotifyPopup::achievementDialog;
        if (!dialog || !dialog->parent()) return;
        auto* parent = dialog->parent();
        parent->setChildIndex(dialog.get(), parent->numChildren() - 1);
    };
    auto& services = ScreenServices::hooks();
    services.dailyMissionOpen = [] { return DailyMissionScreen::instance.lock() != nullptr; };
    services.resetMissionScreen = [] {
        if (auto s = DailyMissionScreen::instance.lock()) s->resetMissionScreen();
    };
    // A coin widget outside the top bar (the bar's counter opens the bar's own menu) opens a credits
    // menu of its own on top of the stage; a second tap closes it.
    h.openCreditSideMenu = [] { openWidgetCreditsMenu(); };
    h.openItemStore = [] { MenuSeams::hooks().openItemStore(); };
    // The weekly streak: after a table's match, and from the profile menu with the server's record.
    UserStreak::registerRecord();
    h.showStreakScreen = [](Screen& over, const pf::Value& record) {
        auto streak = record.recordAs<UserStreak>();
        // The tables go by the cached switch: the shell and the side menu fill it.
        if (!streak || !UserStreakScreen::ENABLED.value_or(false)) return false;
        over.addScreen(std::make_shared<UserStreakScreen>(streak, true));
        return true;
    };
    auto& menu = MenuSeams::hooks();
    menu.streakEnabled = [] { return UserStreakScreen::isEnabled(); };
    menu.missionsEnabled = [] { return RemoteConfigFirebase::isConfEnabled("daily_mission_enabled", true); };
    menu.openMissions = [] { DailyMissionScreen::openOnStage(); };
    // The coins menu's rewarded-video button: at its frames for the orientation, only while it may show.
    menu.rewardButton = [](int coins) -> pf::DisplayObjectPtr {
        auto button = RewardBtn::clip();
        return RewardBtn::setRewardCoins(*button, coins, 22, 6) ? button : nullptr;
    };
    menu.shownMissions = []() -> pf::DisplayObjectPtr {
        auto screen = DailyMissionScreen::instance.lock();
        return screen && screen->stage() ? screen : nullptr;
    };
    menu.closeMissions = [](pf::DisplayObject& missions) {
        if (auto* screen = dynamic_cast<DailyMissionScreen*>(&missions))
            screen->close();
        else if (missions.parent())
            missions.parent()->removeChild(&missions);
    };
    menu.openStreak = [] {
        auto* c = DIVUSharedController::getInstance();
        if (!c) return;
        Screen::showSimpleLoading();
        c->propagateMethodWithErrorCallback(
            "MobileLoginHandler.getStreak",
            [](const pf::Value& answer) {
                Screen::removeSimpleLoading();
                auto streak = answer.recordAs<UserStreak>();
                if (Screen* a = Screen::activeScreen(); a && streak)
                    a->addScreen(std::make_shared<UserStreakScreen>(streak, false));
            },
            [](const pf::Value& error) {
                Screen::removeSimpleLoading();
                Screen::showOverlay(error.toText());
            },
            pf::List::make());
    };
    ShellHooks::Hooks shell;
    shell.closeDailyBonus = [] { return DailyBonusPopUp::closeOpen(); };
    shell.streakEnabled = [] { return UserStreakScreen::isEnabled(); };
    shell.closeDailyMissions = [] {
        auto missions = DailyMissionScreen::instance.lock();
        if (!missions || !missions->stage() || !missions->visible()) return false;
        missions->close();
        return true;
    };
    shell.raiseDailyBonus = [] {
        auto popup = DailyBonusPopUp::dailyBonusMC;
        if (auto* stage = Screen::getStage(); popup && popup->stage() && stage) stage->addChild(popup);
    };
    shell.startVideoButton = [] { WatchVideo::install(); };
    shell.placeDailyMissions = [] {
        if (auto missions = DailyMissionScreen::instance.lock(); missions && missions->stage())
            missions->updatePosition();
    };
    ShellHooks::set(std::move(shell));
}

}  // namespace zt
