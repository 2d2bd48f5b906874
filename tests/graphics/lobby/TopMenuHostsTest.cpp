// The lobby top bar on the home screen, the stake lobby, the friend list and the one-to-one
// messages, through the whole app against the fake server.
#include <gtest/gtest.h>

#include "RoomsFixture.h"
#include "game/AvatarBotChooser.h"
#include "game/GameFactory.h"
#include "graphics/account/LoginScreen.h"
#include "graphics/chat/MessageScreen.h"
#include "graphics/chat/messaging/FriendListScreen.h"
#include "graphics/component/ComboBox.h"
#include "graphics/matchend/RankeadaProScreen.h"
#include "graphics/menu/BottomBar.h"
#include "graphics/menu/SideMenuCredits.h"
#include "graphics/menu/SideMenuHome.h"
#include "graphics/menu/SideMenuProfile.h"
#include "graphics/menu/TopMenu.h"
#include "graphics/screen/DialogKit.h"
#include "graphics/screen/EnvPassDialog.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/screen/ScreenTopMenu.h"
#include "graphics/shell/Entry.h"
#include "graphics/table/GameMenu.h"
#include "graphics/table/TableText.h"
#include "utils/DateFormatter.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"
#include "utils/WebViewer.h"
#include "utils/ZTStringUtils.h"

namespace zt::test {

namespace {

class TopMenuHostsTest : public RoomsTest {
  protected:
    void SetUp() override {
        server.answer("MobileLoginHandler.getNotifications",
                      pf::Value(pf::List::make({pf::Value("hi;0x00FF00;app//user_message;bia")})));
        // A player who has seen the room tutorial: the back key reaches the menus at once.
        Register::getInstance().setValue("guided_tutorial", true);
    }
    static pf::DisplayObjectPtr control(TopMenu& bar, const std::string& name) {
        return bar.top->getChildByName(name);
    }
    /// The bar shows the balance the server gives (1000), or the one given.
    bool showsBalance(TopMenu& bar, double coins = 1000) {
        return runUntil([&] { return bar.coinsText() == ZTStringUtils::formatInt(coins); }, 3000);
    }
    /// The first descendant of that name, depth first.
    static pf::DisplayObjectPtr find(const pf::DisplayObjectPtr& root, const std::string& name) {
        auto c = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(root);
        if (!c) return nullptr;
        for (const auto& ch : c->children()) {
            if (ch->name() == name) return ch;
            if (auto hit = find(ch, name)) return hit;
        }
        return nullptr;
    }
    void settle() {
        runUntil([] { return false; }, 1000);
    }
    /// The bar is the screen's registered top menu, on the screen, with its balance.
    void expectBarOn(Screen& screen, const std::shared_ptr<TopMenu>& bar) {
        ASSERT_TRUE(bar);
        EXPECT_EQ(screen.getTopMenu().get(), static_cast<ScreenTopMenu*>(bar.get()));
        EXPECT_EQ(bar->parent(), &screen);
        // Nothing of the screen lies above it.
        EXPECT_EQ(screen.getChildIndex(bar.get()), screen.numChildren() - 1);
        EXPECT_TRUE(showsBalance(*bar));
        EXPECT_TRUE(control(*bar, "back")->visible());
    }
};

TEST_F(TopMenuHostsTest, TheHomeScreenCarriesTheBarWithTheLogoAtTheEdgeAndNoBackButton) {
    answerRooms({pf::Value("TREINO"), pf::Value("GALERA")});
    ASSERT_TRUE(startSignedIn());
    auto bar = lobby()->topBar;
    ASSERT_TRUE(bar);
    EXPECT_EQ(lobby()->getTopMenu().get(), static_cast<ScreenTopMenu*>(bar.get()));
    // Just signed in, the bar shows the balance of the sign-in's record (1500): the sign-in empties the
    // answers it waited for. Coming back to the screen brings the server's balance.
    EXPECT_TRUE(showsBalance(*bar, 1500));
    EXPECT_FALSE(control(*bar, "back")->visible());
    EXPECT_FALSE(control(*bar, "enter")->visible());
    EXPECT_TRUE(control(*bar, "perfil")->visible());
    EXPECT_EQ(control(*bar, "logo")->x(), Screen::isLandscape() ? 32 : 28);
    // The panel starts under the bar.
    ASSERT_TRUE(lobby()->continuePlayingCard);
    EXPECT_GE(lobby()->continuePlayingCard->y(), TopMenu::barHeight());
    // A game tapped and left again: the bar is re-laid, not made twice.
    ASSERT_TRUE(openRooms("truco"));
    back();
    ASSERT_TRUE(runUntil([&] { return lobbyShown(); }, 3000));
    EXPECT_EQ(lobby()->topBar, bar);
    EXPECT_EQ(bar->parent(), lobby());
    EXPECT_TRUE(showsBalance(*bar));
}

TEST_F(TopMenuHostsTest, OnTheHomeScreenTheBackKeyClosesTheSideMenusBeforeItAsksToLeave) {
    ASSERT_TRUE(startSignedIn());
    auto bar = lobby()->topBar;
    ASSERT_TRUE(bar);
    tap(control(*bar, "perfil"));
    settle();
    ASSERT_TRUE(bar->profileMenu());
    EXPECT_EQ(lobby()->sideMenuProfile.get(), bar->profileMenu().get());
    lobby()->goBack();
    settle();
    EXPECT_FALSE(bar->profileMenu());
    EXPECT_FALSE(lobby()->optionDialogMc);

    tap(control(*bar, "menu"));
    settle();
    auto home = bar->homeMenu();
    ASSERT_TRUE(home);
    {
        // The scroll indicator runs beside the list, under the header.
        auto side = home->getChild<pf::MovieClip>("sideMenu");
        auto sc = side ? side->getChildByName("sc") : nullptr;
        auto thumb = side ? side->getChildByName("scroll") : nullptr;
        ASSERT_TRUE(sc && thumb);
        EXPECT_GT(sc->y(), 0);
        EXPECT_DOUBLE_EQ(thumb->y(), sc->y());
    }
    tap(home->row("gameMenuModernSearchPlayer"));
    ASSERT_TRUE(home->searchScreen);
    // The menu's player search goes first, then the menu, then the question.
    lobby()->goBack();
    EXPECT_FALSE(home->searchScreen);
    EXPECT_TRUE(home->open);
    lobby()->goBack();
    settle();
    EXPECT_FALSE(bar->homeMenu());
    EXPECT_FALSE(lobby()->optionDialogMc);
    lobby()->goBack();
    EXPECT_TRUE(lobby()->optionDialogMc);
    EXPECT_TRUE(lobby());
}

TEST_F(TopMenuHostsTest, AVisitorOnTheHomeScreenEntersThroughTheBar) {
    start();
    ASSERT_TRUE(runUntil([&] { return lobbyShown(); }, 40000));
    ASSERT_FALSE(DIVUUser::isLogged());
    auto bar = lobby()->topBar;
    ASSERT_TRUE(bar);
    auto enter = control(*bar, "enter");
    EXPECT_TRUE(enter->visible());
    EXPECT_EQ(textOf(enter, "label"), ResourceBundle::get("enter"));
    EXPECT_FALSE(control(*bar, "credits")->visible());
    EXPECT_FALSE(control(*bar, "perfil")->visible());
    EXPECT_FALSE(control(*bar, "back")->visible());
    tap(enter);
    ASSERT_TRUE(runUntil([&] { return dynamic_cast<LoginScreen*>(active()) != nullptr; }, 3000));
}

TEST_F(TopMenuHostsTest, OfflineTheHomeScreenKeepsItsStatusBarUnderTheBar) {
    ASSERT_TRUE(startOffline());
    auto bar = lobby()->topBar;
    ASSERT_TRUE(bar);
    ASSERT_TRUE(Screen::topBarStatus);
    EXPECT_TRUE(Screen::topBarStatus->stage());
    // At the panel's start, under the bar; the games begin below it.
    EXPECT_DOUBLE_EQ(Screen::topBarStatus->y(), Screen::isLandscape() ? 68 : 100);
    EXPECT_GE(Screen::topBarStatus->y(), TopMenu::barHeight());
    EXPECT_EQ(lobby()->getChildIndex(bar.get()), lobby()->numChildren() - 1);
}

TEST_F(TopMenuHostsTest, TheStakeLobbyCarriesTheBarAndItsCoinsMenuClosesFirstOnBack) {
    answerRooms({pf::Value("TREINO"), pf::Value("RANKEADAPRO"), pf::Value("GALERA")});
    auto row = [](const std::string& name, int bet) {
        return pf::Value(pf::List::make({pf::Value(name), pf::Value(bet), pf::Value(bet * 10), pf::Value(bet),
                                         pf::Value(""), pf::Value(1)}));
    };
    server.answer("MobileLoginHandler.getAvaibleRankeadaProRooms",
                  pf::Value(pf::List::make({row("RANKEADAPRO_1", 100), row("RANKEADAPRO_2", 500)})));
    ASSERT_TRUE(startSignedIn());
    ASSERT_TRUE(openRooms("truco"));
    ASSERT_TRUE(runUntil([&] { return rooms()->drawnRooms.size() == 3; }, 3000));
    rooms()->openRoom("rankeadapro");
    auto* stakes = dynamic_cast<RankeadaProScreen*>(active());
    ASSERT_TRUE(stakes);
    // The spinner goes with the level rows; until then the back key waits.
    ASSERT_TRUE(
        runUntil([&] { return !stakes->availableRoomsData.empty() && !Screen::hasSimpleLoading(); }, 3000));
    expectBarOn(*stakes, stakes->topBar);
    // The levels start under the bar.
    auto badge = find(stakes->background, "fundoLogo");
    ASSERT_TRUE(badge);
    EXPECT_GE(badge->getBounds(stakes).y, TopMenu::barHeight());

    tap(control(*stakes->topBar, "credits"));
    settle();
    auto credits = stakes->topBar->creditsMenu();
    ASSERT_TRUE(credits);
    EXPECT_TRUE(credits->open);
    EXPECT_EQ(stakes->sideMenuCredits.get(), credits.get());
    stakes->goBack();
    settle();
    EXPECT_FALSE(stakes->topBar->creditsMenu());
    EXPECT_EQ(active(), stakes);
    // The stake lobby's own chat entry is in its home menu.
    tap(control(*stakes->topBar, "menu"));
    settle();
    ASSERT_TRUE(stakes->topBar->homeMenu());
    EXPECT_TRUE(stakes->topBar->homeMenu()->row("sideMenuChat"));
    stakes->goBack();
    settle();
    EXPECT_EQ(active(), stakes);
    // With no menu open the back key leaves the stake lobby.
    stakes->goBack();
    EXPECT_TRUE(rooms());
}

TEST_F(TopMenuHostsTest, TheFriendListAndItsConversationCarryTheBar) {
    server.answer("MobileLoginHandler.getFalatrixFriends",
                  pf::Value(pf::List::make(
                      {pf::Value(pf::List::make({pf::Value("bia")})), pf::Value(pf::List::make())})));
    server.answer("MobileLoginHandler.getFalatrixFriendsLocation", pf::Value(pf::Map::make()));
    ASSERT_TRUE(startSignedIn());
    auto list = std::make_shared<FriendListScreen>();
    active()->addScreen(list);
    ASSERT_TRUE(runUntil([&] { return list->loaded; }, 3000));
    expectBarOn(*list, list->topBar);
    // The list's header stands under the bar.
    EXPECT_GE(list->background->y(), TopMenu::barHeight() * list->background->scaleY());
    tap(control(*list->topBar, "perfil"));
    settle();
    ASSERT_TRUE(list->topBar->profileMenu());
    list->goBack();
    settle();
    EXPECT_FALSE(list->topBar->profileMenu());
    EXPECT_EQ(active(), list.get());

    tap(list->friendEntryMap.at("bia"));
    run(300);
    auto* chat = dynamic_cast<MessageScreen*>(active());
    ASSERT_TRUE(chat);
    expectBarOn(*chat, chat->topBar);
    // The contact bar and the bubbles begin under the bar; the message bar keeps its place at the bottom.
    auto contact = chat->part("contactBar");
    ASSERT_TRUE(contact);
    EXPECT_GE(contact->y(), TopMenu::barHeight());
    auto scroll = chat->part("chatArea/scroll");
    ASSERT_TRUE(scroll);
    EXPECT_LE(scroll->y() + MessageScreen::scrollHeight(Screen::isLandscape()), chat->part("textArea")->y());
    tap(control(*chat->topBar, "menu"));
    settle();
    ASSERT_TRUE(chat->topBar->homeMenu());
    chat->goBack();
    settle();
    EXPECT_FALSE(chat->topBar->homeMenu());
    EXPECT_EQ(active(), chat);
}

/// The profile and coins menus of the room choice, signed in.
class TopMenuRowsTest : public TopMenuHostsTest {
  protected:
    void SetUp() override {
        TopMenuHostsTest::SetUp();
        answerRooms({pf::Value("TREINO"), pf::Value("GALERA")});
        ASSERT_TRUE(startSignedIn());
        ASSERT_TRUE(openRooms("truco"));
        ASSERT_TRUE(rooms()->topBar);
    }
    TopMenu& bar() const { return *rooms()->topBar; }
    /// The page open in the in-app web view, "" when none.
    static std::string pageOpen() {
        auto viewer = WebViewer::current();
        return viewer && WebViewer::isOpen() ? viewer->url() : std::string();
    }
};

TEST_F(TopMenuRowsTest, TheProfileMenuLeadsToANewPictureTheProfileTheRankingPageAndSignOut) {
    Entry::googlePlayPC = false;
    bar().openMenuPerfil(false);
    auto menu = bar().profileMenu();
    ASSERT_TRUE(menu);
    // Placed open, the menu holds still for 0.3 s as after a slide.
    run(400);
    // The rows of the screens the app has, in the menu's order.
    const std::vector<std::string> rows = {
        "sideMenuChangeAvatar", "sideMenuEditProfile", "sideMenuDailyMissions",
        "notifications",        "achievementsUpper",   "trophyUpper",
        "performanceUpper",     "rankingUpper",        "sideMenuDisconnect"};
    // (No year recap for a new account, no streak in production before the remote settings say so.)
    EXPECT_EQ(menu->rowKeys(), rows);
    EXPECT_EQ(textOf(menu->row("sideMenuChangeAvatar"), "itemText"),
              TableText::upperLabel(ResourceBundle::get("sideMenuChangeAvatar")));

    // The ranking page of the selected game, from the server's address.
    server.answer("MobileLoginHandler.getGameScoreReportLink",
                  pf::Value("https://site.example/ranking?g=truco"));
    tap(menu->row("rankingUpper"));
    ASSERT_TRUE(runUntil([&] { return !pageOpen().empty(); }, 3000));
    EXPECT_NE(pageOpen().find("ranking?g=truco"), std::string::npos);
    auto calls = server.callsOf("MobileLoginHandler.getGameScoreReportLink");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args.at(0).text(), "truco");
    // The menu stays open under the page, which the bottom bar holds (a rotation reopens it).
    EXPECT_TRUE(menu->open);
    ASSERT_TRUE(BottomBar::getCurrentWebViewer());
    EXPECT_EQ(BottomBar::getCurrentWebViewer(), WebViewer::current());
    WebViewer::closeWebView();

    // The new picture: the menu slides closed and the chooser of a picture source opens.
    tap(menu->row("sideMenuChangeAvatar"));
    run(900);
    EXPECT_FALSE(bar().profileMenu());
    ASSERT_TRUE(GameMenu::choice);
    EXPECT_TRUE(GameMenu::choice->stage());
    GameMenu::closeChoiceOverlay();

    // The profile screen is made when its row is tapped, and opens over the room choice.
    auto profile = std::make_shared<Screen>();
    int made = 0;
    const auto before = ScreenHooks::hooks();
    auto h = before;
    h.newProfileDataScreen = [profile, &made]() -> ScreenPtr {
        ++made;
        return profile;
    };
    ScreenHooks::set(h);
    bar().openMenuPerfil(false);
    auto top = rooms()->topBar;
    ASSERT_TRUE(top->profileMenu());
    EXPECT_EQ(made, 0);
    run(400);
    tap(top->profileMenu()->row("sideMenuEditProfile"));
    ScreenHooks::set(before);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(active(), profile.get());
    Screen::removeSimpleLoading();
}

// Signed out from the profile menu, the sign-in screen comes up opened for input: the quick-game
// set-up of a first visit is not offered again.
TEST_F(TopMenuRowsTest, SigningOutFromTheProfileMenuOpensTheSignInScreen) {
    Register::getInstance().setValue("first_access_fast_game_config_enable", true);
    bar().openMenuPerfil(false);
    auto menu = bar().profileMenu();
    ASSERT_TRUE(menu);
    run(400);
    tap(menu->row("sideMenuDisconnect"));
    ASSERT_TRUE(DialogKit::choiceOverlay);
    ASSERT_TRUE(tapWhereHit(DialogKit::choiceOverlay->element("confirm")));
    ASSERT_TRUE(runUntil([&] { return !server.callsOf("MobileLoginHandler.logout").empty(); }, 3000));
    run(100);
    EXPECT_TRUE(dynamic_cast<LoginScreen*>(active()));
    EXPECT_FALSE(Register::getInstance().get("first_access_fast_game_config_enable", true).toBoolean());
}

TEST_F(TopMenuRowsTest, TheProfileMenuShowsTheLevelItsProgressAndTheCountsFromTheCache) {
    server.answer("MobileLoginHandler.requestMyLevel", pf::Value(12));
    server.answer("MobileLoginHandler.requestMyLevelProgress", pf::Value(0.5));
    server.answer("MobileLoginHandler.requestPlayerData",
                  pf::Value(pf::List::make({pf::Value(12), pf::Value(7), pf::Value(18), pf::Value(false),
                                            pf::Value(false), pf::Value(1000), pf::Value(false)})));
    bar().openMenuPerfil(false);
    auto menu = bar().profileMenu();
    ASSERT_TRUE(menu);
    // Nothing shows before the answers.
    EXPECT_EQ(menu->trophiesText(), "");
    ASSERT_TRUE(runUntil([&] { return menu->trophiesText() == "7"; }, 3000));
    EXPECT_EQ(menu->achievementsText(), "18");
    ASSERT_TRUE(runUntil([&] { return !menu->levelText().empty(); }, 3000));
    EXPECT_EQ(menu->levelText(), ResourceBundle::get("level") + " 12");
    ASSERT_TRUE(runUntil([&] { return menu->progressWidth() > 0; }, 3000));
    EXPECT_DOUBLE_EQ(menu->progressWidth(), 98);
    // Answers that are not what they should be change nothing.
    menu->onGotMyLevel(pf::Value("doze"));
    menu->onGotMyLevelProgress(pf::Value::null());
    menu->onGotData(pf::Value(pf::List::make({pf::Value(1)})));
    EXPECT_EQ(menu->levelText(), ResourceBundle::get("level") + " 12");
    EXPECT_DOUBLE_EQ(menu->progressWidth(), 98);
    EXPECT_EQ(menu->trophiesText(), "7");

    // Opened again within a minute: the counts come at once, from the cache.
    menu->removeNow();
    const size_t asked = server.callsOf("MobileLoginHandler.requestPlayerData").size();
    bar().openMenuPerfil(false);
    ASSERT_TRUE(bar().profileMenu());
    EXPECT_EQ(bar().profileMenu()->trophiesText(), "7");
    run(300);
    EXPECT_EQ(server.callsOf("MobileLoginHandler.requestPlayerData").size(), asked);
}

TEST_F(TopMenuRowsTest, TheRankingRowAsksForTheWholeAppOnTheHomeScreenAndOpensNoOtherAnswer) {
    back();
    ASSERT_TRUE(runUntil([&] { return lobbyShown(); }, 3000));
    EXPECT_EQ(SideMenuProfile::rankingGame(), "APP");
    // An answer that is no web address opens nothing.
    server.answer("MobileLoginHandler.getGameScoreReportLink", pf::Value("javascript:alert(1)"));
    lobby()->topBar->openMenuPerfil(false);
    auto menu = lobby()->topBar->profileMenu();
    ASSERT_TRUE(menu);
    tap(menu->row("rankingUpper"));
    ASSERT_TRUE(
        runUntil([&] { return !server.callsOf("MobileLoginHandler.getGameScoreReportLink").empty(); }, 3000));
    run(300);
    EXPECT_EQ(server.callsOf("MobileLoginHandler.getGameScoreReportLink")[0].args.at(0).text(), "APP");
    EXPECT_EQ(pageOpen(), "");
}

TEST_F(TopMenuRowsTest, TheCoinsMenuOpensTheStatementInTheUsersLanguageAndTheVideoOnlyWhenReady) {
    bar().openMenuCredits(false);
    auto menu = bar().creditsMenu();
    ASSERT_TRUE(menu);
    // No video is ready in this app: the list holds the item store and the statement.
    EXPECT_EQ(menu->rowKeys(), (std::vector<std::string>{"buyItems", "tableExtract"}));
    server.answer("MobileLoginHandler.getCreditsReportLink", pf::Value("https://site.example/extrato?u=ana"));
    tap(menu->row("tableExtract"));
    ASSERT_TRUE(runUntil([&] { return !pageOpen().empty(); }, 3000));
    std::string locale = ResourceBundle::getUserPreferredLocale();
    if (!locale.empty() && locale[0] == '_') locale.erase(0, 1);
    EXPECT_NE(pageOpen().find("extrato?u=ana&hl=" + locale), std::string::npos) << pageOpen();
    EXPECT_EQ(pageOpen().find("app=true"), std::string::npos);
    EXPECT_TRUE(menu->open);
    // The bottom bar holds the page, so its close reaches it.
    ASSERT_TRUE(BottomBar::getCurrentWebViewer());
    EXPECT_EQ(BottomBar::getCurrentWebViewer(), WebViewer::current());
    BottomBar::closeWebViewer();
    EXPECT_FALSE(WebViewer::isOpen());
    menu->removeNow();

    const auto before = ScreenHooks::hooks();
    auto h = before;
    h.isRewardedVideoReady = [] { return true; };
    ScreenHooks::set(h);
    bar().openMenuCredits(false);
    ScreenHooks::set(before);
    ASSERT_TRUE(bar().creditsMenu());
    EXPECT_TRUE(bar().creditsMenu()->row("rewardVideos"));
}

TEST_F(TopMenuRowsTest, TheCoinsMenuShowsTheVipPlanFromThePassportRecord) {
    auto user = DIVUUser::getInstance();
    ASSERT_TRUE(user);
    user->setPassportUser(true);
    const double until = 1798675200000.0;  // a moment of 2026
    std::string locale = ResourceBundle::getUserPreferredLocale();
    if (!locale.empty() && locale[0] == '_') locale.erase(0, 1);
    const std::string date = DateFormatter::formatDateShortLocale(until, locale);
    auto record = [&](const pf::Value& code, const pf::Value& end) {
        return pf::Value(pf::List::make({pf::Value("Plano"), end, pf::Value("true"), pf::Value(0), code}));
    };
    std::string bonus = TableText::upperLabel(ResourceBundle::get("bonus"));
    bonus.erase(bonus.find(':'), 1);
    struct Case {
        pf::Value record;
        std::string status, badge, frame, expiry, description;
    };
    const std::vector<Case> cases = {
        {pf::Value::null(), ResourceBundle::get("sideMenuNotVip"), "noVip", "", "", ""},
        {record(pf::Value(12), pf::Value(until)), ResourceBundle::get("sideMenuMontly"), "vip", "subs", date,
         ResourceBundle::get("monthlySignature")},
        // A code and a date sent as text read as the numbers.
        {record(pf::Value("12"), pf::Value("1798675200000")), ResourceBundle::get("sideMenuMontly"), "vip",
         "subs", date, ResourceBundle::get("monthlySignature")},
        {record(pf::Value(9), pf::Value(until)), ResourceBundle::get("sideMenuPassVip"), "vip", "code9", date,
         ResourceBundle::get("yearsSignatureUpper")},
        {record(pf::Value(6), pf::Value(until)), ResourceBundle::get("sideMenuPassVip"), "vip", "code6", date,
         ResourceBundle::get("passUpper") + " " + bonus},
        // A plan the badge has no look for: neither line nor badge.
        {record(pf::Value(77), pf::Value(until)), "", "", "", "", ""},
        // A record without its fields reads as no plan.
        {pf::Value(pf::List::make({pf::Value("Plano")})), ResourceBundle::get("sideMenuNotVip"), "noVip", "",
         "", ""},
    };
    for (const auto& c : cases) {
        auto menu = std::make_shared<SideMenuCredits>();
        menu->onGotPassportData(c.record);
        EXPECT_EQ(menu->statusText(), c.status) << c.record.toText();
        EXPECT_EQ(menu->planText("badge"), c.badge) << c.record.toText();
        EXPECT_EQ(menu->planText("frame"), c.frame) << c.record.toText();
        EXPECT_EQ(menu->planText("passText"), c.expiry) << c.record.toText();
        EXPECT_EQ(menu->planText("passTypeText"), c.description) << c.record.toText();
    }

    // Through the bar: two openings within a minute send one passport query.
    server.answer("MobileLoginHandler.getPassportData", record(pf::Value(9), pf::Value(until)));
    bar().openMenuCredits(false);
    ASSERT_TRUE(runUntil([&] { return bar().creditsMenu()->planText("frame") == "code9"; }, 3000));
    bar().creditsMenu()->removeNow();
    bar().openMenuCredits(false);
    EXPECT_EQ(bar().creditsMenu()->planText("frame"), "code9");
    run(300);
    EXPECT_EQ(server.callsOf("MobileLoginHandler.getPassportData").size(), 1u);
    bar().creditsMenu()->removeNow();

    // A play pass shows itself and asks nothing.
    user->playPass = true;
    bar().openMenuCredits(false);
    EXPECT_EQ(bar().creditsMenu()->statusText(), ResourceBundle::get("sideMenuPassVip"));
    EXPECT_EQ(bar().creditsMenu()->planText("frame"), "code14");
    EXPECT_EQ(bar().creditsMenu()->planText("passText"), "Play Pass");
    run(300);
    EXPECT_EQ(server.callsOf("MobileLoginHandler.getPassportData").size(), 1u);
    bar().creditsMenu()->removeNow();

    // Without the pass: the plain line.
    user->playPass = false;
    user->setPassportUser(false);
    bar().openMenuCredits(false);
    EXPECT_EQ(bar().creditsMenu()->statusText(), ResourceBundle::get("sideMenuNotVip"));
    EXPECT_EQ(bar().creditsMenu()->planText("badge"), "noVip");
    EXPECT_EQ(bar().creditsMenu()->planText("frame"), "");
}

TEST_F(TopMenuRowsTest, WhileATableIsOpenTheProfileMenuHasNoSignOut) {
    struct OpenTable : GameFactory::Table {
        bool hasEndpoint() const override { return false; }
        void setServerInstanceId(int64_t) override {}
    };
    GameFactory::currentGame = std::make_shared<OpenTable>();
    auto menu = std::make_shared<SideMenuProfile>();
    GameFactory::currentGame = nullptr;
    EXPECT_FALSE(menu->row("sideMenuDisconnect"));
    EXPECT_TRUE(menu->row("rankingUpper"));
}

/// The staff list behind the logo's password, on the room choice.
class StaffMenuTest : public TopMenuRowsTest {
  protected:
    static std::vector<std::string> labels(const ComboBox& box) {
        std::vector<std::string> out;
        for (const auto& row : box.itens) out.push_back(textOf(row, "item"));
        return out;
    }
    static pf::MovieClipPtr entry(const ComboBox& box, const std::string& label) {
        for (const auto& row : box.itens)
            if (textOf(row, "item") == label) return row;
        return nullptr;
    }
    /// The staff password dialog on the stage, or null.
    static std::shared_ptr<pf::DisplayObjectContainer> passwordDialog() {
        auto* stage = Screen::getStage();
        for (int i = 0; stage && i < stage->numChildren(); ++i)
            if (auto d = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(stage->getChildAt(i)))
                if (textOf(d, "title") == "Staff only") return d;
        return nullptr;
    }
};

TEST_F(StaffMenuTest, SixPressesAndThePasswordOpenTheStaffListAWrongPasswordNothing) {
    auto pressSix = [&] {
        for (int i = 0; i < 6; ++i) {
            pf::MouseEvent down(pf::MouseEvent::MOUSE_DOWN);
            control(bar(), "logo")->dispatchEvent(down);
        }
    };
    for (const bool right : {false, true}) {
        pressSix();
        auto dialog = passwordDialog();
        ASSERT_TRUE(dialog);
        child<pf::TextField>(dialog, "inputText")->setText(right ? EnvPassDialog::staffPassword() : "errada");
        tap(child(dialog, "ok"));
        if (dialog->parent()) dialog->parent()->removeChild(dialog.get());
        EXPECT_EQ(bar().cb != nullptr, right);
        runUntil([] { return false; }, 1200);
    }
    ASSERT_TRUE(bar().cb);
    EXPECT_TRUE(bar().cb->stage());
    EXPECT_EQ(labels(*bar().cb), TopMenu::staffEntries());
}

TEST_F(StaffMenuTest, TheEntriesForTheRunningAppChangeItAndCloseTheList) {
    auto user = DIVUUser::getInstance();
    ASSERT_TRUE(user);
    const auto envBefore = Entry::FORCE_ENV;
    struct Case {
        const char* entry;
        std::function<bool()> done;
    };
    const bool bots = AvatarBotChooser::FORCE_PEOPLE_BOTS;
    const std::vector<Case> cases = {
        {"FORCE_UNDERAGE", [&] { return user->isUnderage; }},
        {"FORCE_ADULT", [&] { return !user->isUnderage; }},
        {"PEOPLE_BOTS", [&] { return AvatarBotChooser::FORCE_PEOPLE_BOTS != bots; }},
        {"PEOPLE_BOTS", [&] { return AvatarBotChooser::FORCE_PEOPLE_BOTS == bots; }},
        {"30FPS", [] { return Screen::getStage()->frameRate() == 30; }},
        {"FORCE_NEW_SITE", [] { return Entry::FORCE_NEW_SITE; }},
        {"CACHE_IMG", [] { return true; }},
    };
    for (const auto& c : cases) {
        bar().showCheat();
        ASSERT_TRUE(bar().cb);
        auto box = bar().cb;
        tap(entry(*box, c.entry));
        EXPECT_TRUE(c.done()) << c.entry;
        EXPECT_FALSE(bar().cb) << c.entry;
        EXPECT_FALSE(box->parent()) << c.entry;
    }
    // None of them touches the environment of the next start.
    EXPECT_EQ(Entry::FORCE_ENV, envBefore);
    Entry::FORCE_NEW_SITE = false;
    Screen::getStage()->setFrameRate(30);

    bar().showCheat();
    tap(entry(*bar().cb, "UNSTABLE_CONNECTION"));
    ASSERT_TRUE(
        runUntil([&] { return !server.callsOf("MobileLoginHandler.setHeartBeatTimeout").empty(); }, 3000));
    EXPECT_EQ(server.callsOf("MobileLoginHandler.setHeartBeatTimeout")[0].args.at(0).toInt(), 8000);
}

TEST_F(StaffMenuTest, AServerOrAnEventChosenIsStoredForTheNextStartAndTheAppEnds) {
    const auto servers = TopMenu::getServers();
    ASSERT_FALSE(servers.empty());
    // The bar outlives its screen, which the restart closes.
    auto top = rooms()->topBar;
    int quits = 0;
    Entry::quit = [&] { ++quits; };
    struct Forget {
        ~Forget() { Entry::quit = nullptr; }
    } forget;
    top->showCheat();
    tap(entry(*top->cb, "SERVER"));
    ASSERT_TRUE(top->subList);
    EXPECT_EQ(labels(*top->subList).front(), "1 - " + servers.front().first);
    tap(entry(*top->subList, "1 - " + servers.front().first));
    auto& store = Register::getInstance();
    EXPECT_EQ(store.getString("ENV"), "prod");
    EXPECT_EQ(store.getString("IP"), servers.front().second);
    // The restart signs out, drops the user and the players online, and leaves no list behind.
    EXPECT_FALSE(DIVUUser::getInstance());
    EXPECT_FALSE(GameChoiceScreen::onlineMap);
    EXPECT_FALSE(top->cb);
    EXPECT_FALSE(top->subList);
    EXPECT_EQ(quits, 1);

    // An environment chosen later keeps the stored address for a later "prod".
    top->onItemSelected("DEV");
    EXPECT_EQ(store.getString("ENV"), "dev");
    EXPECT_EQ(store.getString("IP"), servers.front().second);

    top->showCheat();
    tap(entry(*top->cb, "EVENTO"));
    ASSERT_TRUE(top->subList);
    EXPECT_EQ(labels(*top->subList).size(), TopMenu::getEvents().size());
    tap(entry(*top->subList, "9 - worldcup"));
    EXPECT_EQ(store.getString("EVENT"), "worldcup");
    top->onEventChoose("1 - sem evento");
    EXPECT_FALSE(store.hasKey("EVENT"));
    EXPECT_FALSE(Entry::FORCE_EVENT);
    // A label that names no entry changes nothing.
    top->onServerChoose("99 - nenhum");
    EXPECT_EQ(store.getString("ENV"), "dev");
    EXPECT_EQ(quits, 4);
}

}  // namespace

}  // namespace zt::test
