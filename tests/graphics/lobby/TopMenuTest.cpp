// The lobby top bar and its side menus, through the whole app against the fake server.
#include <gtest/gtest.h>

#include "RoomsFixture.h"
#include "graphics/lobby/MobileRoomScreen.h"
#include "graphics/menu/MenuNotifications.h"
#include "graphics/menu/SideMenuHome.h"
#include "graphics/menu/TopMenu.h"
#include "graphics/shell/CoinsManager.h"
#include "graphics/shell/UserCredit.h"
#include "graphics/util/LobbySelection.h"
#include "utils/InternetChecker.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"
#include "utils/ZTStringUtils.h"

namespace zt::test {

namespace {

class TopMenuTest : public RoomsTest {
  protected:
    void SetUp() override {
        server.answer("MobileLoginHandler.getNotifications",
                      pf::Value(pf::List::make({pf::Value("promo;0x00FF00;app//market;Zentaro"),
                                                pf::Value("hi;0x00FF00;app//user_message;bia")})));
        answerRooms(
            {pf::Value("TREINO"), pf::Value("RANKEADAPRO"), pf::Value("TORNEIO"), pf::Value("GALERA")});
        ASSERT_TRUE(startSignedIn());
        ASSERT_TRUE(runUntil([&] { return tile("truco") != nullptr; }, 5000));
        // A player who has seen the room tutorial: the back key reaches the menus at once.
        Register::getInstance().setValue("guided_tutorial", true);
        ASSERT_TRUE(openRooms("truco")) << (active() ? active()->typeName() : "none");
        ASSERT_TRUE(rooms()->topBar);
    }
    TopMenu& bar() const { return *rooms()->topBar; }
    pf::DisplayObjectPtr control(const std::string& name) const { return bar().top->getChildByName(name); }
};

TEST_F(TopMenuTest, TheRoomChoiceShowsTheBalanceCountingToEachNewOne) {
    ASSERT_TRUE(runUntil([&] { return bar().coinsText() == ZTStringUtils::formatInt(1000); }, 3000));
    // The bar shows the cached balance at once; its own request to the server is answered first,
    // and the next one is asked later than the one-millisecond cache of a forced request.
    ASSERT_TRUE(server.roundTrip(ml));
    run(100);
    EXPECT_TRUE(control("credits")->visible());
    EXPECT_FALSE(control("enter")->visible());
    EXPECT_TRUE(control("back")->visible());

    // Once the bar has counted a change, every later one counts in 2 s.
    server.answer("MobileLoginHandler.getUserCoins", pf::Value(3000));
    rooms()->forceUpdateCoins();
    ASSERT_TRUE(runUntil([&] { return bar().coinsText() != ZTStringUtils::formatInt(1000); }, 1000));
    ASSERT_TRUE(runUntil([&] { return bar().coinsText() == ZTStringUtils::formatInt(3000); }, 2500));
    EXPECT_FALSE(bar().firstLoad);
    server.answer("MobileLoginHandler.getUserCoins", pf::Value(2000));
    rooms()->forceUpdateCoins();
    ASSERT_TRUE(runUntil([&] { return bar().coinsText() != ZTStringUtils::formatInt(3000); }, 1000));
    runUntil([] { return false; }, 1000);
    EXPECT_NE(bar().coinsText(), ZTStringUtils::formatInt(2000));
    ASSERT_TRUE(runUntil([&] { return bar().coinsText() == ZTStringUtils::formatInt(2000); }, 1200));

    // No balance from the service shows "...".
    bar().onGotUserCoins(pf::Value(-1));
    EXPECT_EQ(bar().coinsText(), "...");
}

TEST_F(TopMenuTest, TheBarLooksAtTheSignInAgainOnceTheRoomsAreDrawn) {
    back();
    ASSERT_TRUE(runUntil([&] { return lobby() != nullptr; }, 3000));
    server.onCall("MobileLoginHandler.getAvaibleRooms", [this](const ReceivedCall&) {
        // The bar shows a signed-out look while the list is on its way.
        if (auto* r = rooms(); r && r->topBar && r->topBar->top) {
            r->topBar->top->getChildByName("credits")->setVisible(false);
            r->topBar->top->getChildByName("enter")->setVisible(true);
        }
        return std::optional<pf::Value>(pf::Value(pf::List::make({pf::Value("TREINO"), pf::Value("GALERA")})));
    });
    ASSERT_TRUE(openRooms("buraco"));
    EXPECT_TRUE(control("credits")->visible());
    EXPECT_FALSE(control("enter")->visible());
}

TEST_F(TopMenuTest, AFreshBarCountsItsFirstChangeQuicklyAndOffViewSetsTheBalanceAtOnce) {
    auto fresh = TopMenu::create();
    rooms()->addChild(fresh);
    fresh->score = 100;
    ASSERT_TRUE(fresh->firstLoad);
    fresh->onGotUserCoins(pf::Value(200));
    EXPECT_FALSE(fresh->firstLoad);
    ASSERT_TRUE(runUntil([&] { return fresh->coinsText() == ZTStringUtils::formatInt(200); }, 400));
    // Hidden or off the display, the balance is set at once.
    fresh->setVisible(false);
    fresh->onGotUserCoins(pf::Value(700));
    EXPECT_EQ(fresh->coinsText(), ZTStringUtils::formatInt(700));
    fresh->setVisible(true);
    rooms()->removeChild(fresh.get());
    fresh->onGotUserCoins(pf::Value(900));
    EXPECT_EQ(fresh->coinsText(), ZTStringUtils::formatInt(900));
}

TEST_F(TopMenuTest, TheBadgeCountsTheServersNotificationsAndTheAppsOwn) {
    const size_t local = MenuNotifications::localEntries(false).size();
    ASSERT_TRUE(runUntil([&] { return bar().notificationText() == std::to_string(2 + local); }, 3000));
    // Ten entries take the wide badge.
    pf::ListPtr ten = pf::List::make();
    for (int i = 0; i < 10; ++i) ten->push(pf::Value("n" + std::to_string(i) + ";0;app//market;Zentaro"));
    bar().onGotNotifications(pf::Value(ten));
    auto perfil = std::dynamic_pointer_cast<pf::MovieClip>(control("perfil"));
    EXPECT_EQ(child<pf::MovieClip>(perfil, "notification")->currentFrame(), 2);
}

TEST_F(TopMenuTest, TheHomeMenuOpensMessagingAndTheBackKeyClosesIt) {
    tap(control("menu"));
    runUntil([] { return false; }, 400);
    auto home = bar().homeMenu();
    ASSERT_TRUE(home);
    EXPECT_TRUE(home->open);
    EXPECT_EQ(rooms()->sideMenuHome.get(), home.get());
    ASSERT_TRUE(home->row("sideMenuFalatrix"));
    ASSERT_TRUE(home->row("gameMenuModernSearchPlayer"));
    // The user-message notification shows on the messaging row.
    ASSERT_TRUE(runUntil(
        [&] { return home->row("sideMenuFalatrix")->getChildByName("iconFalatrix") != nullptr; }, 100));

    // The back key closes the menu, not the screen.
    rooms()->goBack();
    runUntil([] { return false; }, 1000);
    EXPECT_TRUE(rooms());
    EXPECT_FALSE(bar().homeMenu());
    EXPECT_FALSE(rooms()->sideMenuHome);
    EXPECT_FALSE(home->parent());

    tap(control("menu"));
    runUntil([] { return false; }, 400);
    ASSERT_TRUE(bar().homeMenu());
    tap(bar().homeMenu()->row("sideMenuFalatrix"));
    ASSERT_TRUE(runUntil([&] { return active() && active()->typeName() == "FalatrixScreen"; }, 3000));
}

TEST_F(TopMenuTest, TheBackKeyClosesTheMenusPlayerSearchBeforeTheMenu) {
    tap(control("menu"));
    runUntil([] { return false; }, 400);
    auto home = bar().homeMenu();
    ASSERT_TRUE(home);
    tap(home->row("gameMenuModernSearchPlayer"));
    ASSERT_TRUE(home->searchScreen);
    EXPECT_EQ(home->searchScreen->typeName(), "SearchScreen");
    EXPECT_TRUE(home->searchScreen->stage());
    auto search = home->searchScreen;
    rooms()->goBack();
    EXPECT_FALSE(home->searchScreen);
    EXPECT_FALSE(search->stage());
    EXPECT_TRUE(home->open);
    rooms()->goBack();
    runUntil([] { return false; }, 1000);
    EXPECT_FALSE(bar().homeMenu());
    EXPECT_TRUE(rooms());
}

TEST_F(TopMenuTest, TheTableListCarriesTheTopBar) {
    tap(roomButton("galeraButton"));
    auto* list = dynamic_cast<MobileRoomScreen*>(active());
    ASSERT_TRUE(list);
    ASSERT_TRUE(list->profile);
    EXPECT_EQ(list->getTopMenu().get(), static_cast<ScreenTopMenu*>(list->profile.get()));
    EXPECT_EQ(list->profile->parent(), list);
    tap(list->profile->top->getChildByName("menu"));
    runUntil([] { return false; }, 400);
    ASSERT_TRUE(list->profile->homeMenu());
    // On a table list the home menu offers the room's chat.
    EXPECT_TRUE(list->profile->homeMenu()->row("sideMenuChat"));
    list->goBack();
    runUntil([] { return false; }, 1000);
    EXPECT_EQ(active(), list);
}

TEST_F(TopMenuTest, OnTheTableListTheBackKeyClosesTheChatBeforeAnOpenSideMenu) {
    tap(roomButton("galeraButton"));
    auto* list = dynamic_cast<MobileRoomScreen*>(active());
    ASSERT_TRUE(list && list->lobbyChat());
    list->openChat();
    ASSERT_TRUE(tapWhereHit(list->profile->top->getChildByName("menu")));
    runUntil([] { return false; }, 400);
    ASSERT_TRUE(list->profile->homeMenu());
    ASSERT_TRUE(list->lobbyChat()->isOpen());
    // The list's own steps come first: the chat closes, the menu stays.
    list->goBack();
    runUntil([] { return false; }, 1000);
    EXPECT_FALSE(list->lobbyChat()->isOpen());
    EXPECT_TRUE(list->profile->homeMenu());
    // Then the framework's: the menu closes, the list stays.
    list->goBack();
    runUntil([] { return false; }, 1000);
    EXPECT_FALSE(list->profile->homeMenu());
    EXPECT_EQ(active(), list);
}

TEST_F(TopMenuTest, SixQuickPressesOnTheLogoAskForTheStaffPassword) {
    auto staffDialogs = [] {
        int n = 0;
        auto* stage = Screen::getStage();
        for (int i = 0; stage && i < stage->numChildren(); ++i)
            if (auto d = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(stage->getChildAt(i)))
                if (auto t = std::dynamic_pointer_cast<pf::TextField>(d->getChildByName("title"));
                    t && t->text() == "Staff only")
                    ++n;
        return n;
    };
    auto press = [&] {
        pf::MouseEvent down(pf::MouseEvent::MOUSE_DOWN);
        control("logo")->dispatchEvent(down);
    };
    // Five presses, a pause of more than a second, then five more: the run starts again.
    for (int i = 0; i < 5; ++i) {
        press();
        runUntil([] { return false; }, 500);
    }
    runUntil([] { return false; }, 1200);
    EXPECT_EQ(bar().clickCount, 0);
    for (int i = 0; i < 5; ++i) press();
    EXPECT_EQ(staffDialogs(), 0);
    press();
    EXPECT_EQ(staffDialogs(), 1);
}

TEST_F(TopMenuTest, ThePlayNowTopMenuWaitsBehindTheMenuIcon) {
    LobbySelection::selectedGameType = "truco";
    auto playNow = std::make_shared<PlayNowOverlay>();
    active()->addScreen(playNow);
    ASSERT_EQ(active(), playNow.get());
    ASSERT_TRUE(playNow->topMenu);
    EXPECT_FALSE(playNow->topMenu->visible());
    tap(child(playNow->clip, zt::Screen::isLandscape() ? "menuLand" : "menuPort"));
    EXPECT_TRUE(playNow->topMenu->visible());
    EXPECT_EQ(playNow->getTopMenu().get(), static_cast<ScreenTopMenu*>(playNow->topMenu.get()));
    ASSERT_TRUE(
        runUntil([&] { return playNow->topMenu->coinsText() == ZTStringUtils::formatInt(1000); }, 3000));
}

/// A visitor without a connection.
class TopMenuOfflineTest : public RoomsTest {};

TEST_F(TopMenuOfflineTest, AVisitorSeesTheEnterButtonAndNoBalance) {
    ASSERT_TRUE(startOffline());
    // A visitor's game opens the play-now screen; offline its top menu stands with the status bar.
    tap(tile("truco"));
    auto* playNow = dynamic_cast<PlayNowOverlay*>(active());
    ASSERT_TRUE(playNow);
    ASSERT_TRUE(playNow->topMenu);
    EXPECT_TRUE(playNow->topMenu->visible());
    EXPECT_EQ(playNow->getTopMenu().get(), static_cast<ScreenTopMenu*>(playNow->topMenu.get()));
    auto top = playNow->topMenu->top;
    EXPECT_TRUE(top->getChildByName("enter")->visible());
    EXPECT_EQ(textOf(top->getChildByName("enter"), "label"), ResourceBundle::get("enter"));
    EXPECT_FALSE(top->getChildByName("credits")->visible());
    EXPECT_FALSE(top->getChildByName("perfil")->visible());
    // Offline the enter button explains instead of opening the sign-in: without a site that
    // answered, the need for a connection; after one, its message as it came, even an empty one.
    Screen* before = active();
    for (const bool reached : {false, true}) {
        InternetChecker::internetOk = reached;
        InternetChecker::internetMsg = "";
        tap(top->getChildByName("enter"));
        EXPECT_EQ(active(), before);
        ASSERT_TRUE(Screen::co && Screen::co->textField("msg"));
        EXPECT_EQ(Screen::co->textField("msg")->text(),
                  reached ? "" : ResourceBundle::get("youNeedInternetToLogin"));
        tap(Screen::co->element("close"));
        runUntil([] { return false; }, 500);
    }
    InternetChecker::internetOk = false;
    InternetChecker::internetMsg.reset();
    // The home menu of a visitor has no messaging, search or sign-out.
    tap(top->getChildByName("menu"));
    runUntil([] { return false; }, 400);
    auto home = playNow->topMenu->homeMenu();
    ASSERT_TRUE(home);
    EXPECT_EQ(home->topoFrame(), "notLogged");
    EXPECT_FALSE(home->row("sideMenuFalatrix"));
    EXPECT_FALSE(home->row("gameMenuModernSearchPlayer"));
    EXPECT_FALSE(home->row("sideMenuDisconnect"));
    EXPECT_TRUE(home->row("sideMenuPrivacy"));
    // The back key closes the menu and leaves the screen.
    playNow->goBack();
    runUntil([] { return false; }, 1000);
    EXPECT_FALSE(playNow->topMenu->homeMenu());
    EXPECT_EQ(active(), playNow);
}

}  // namespace

}  // namespace zt::test
