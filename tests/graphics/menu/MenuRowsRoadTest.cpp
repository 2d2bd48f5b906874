// Every row of the three side menus, reached by taps on the top bar and the row, opens what it names.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "MenuFixture.h"
#include "support/NamedInside.h"
#include "graphics/chat/messaging/PrivateMessages.h"
#include "graphics/menu/BottomBar.h"
#include "graphics/menu/NotificationScreen.h"
#include "graphics/menu/SideMenuCredits.h"
#include "graphics/menu/SideMenuHome.h"
#include "graphics/menu/SideMenuProfile.h"
#include "graphics/profile/ProfileDataScreen.h"
#include "graphics/report/BugReportScreen.h"
#include "graphics/table/GameMenu.h"
#include "graphics/util/StageMetrics.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Matrix.h"
#include "utils/WebViewer.h"

namespace zt::test {

namespace {

// Checks the side menus of the top bar against a scripted server and a local site, from the tap
// that opens a menu to the screen, page, dialog or picture that results. Every test first signs
// in, which starts the app and brings up the lobby, so server answers that the sign-in or a menu
// may ask for are registered before that call. A test then opens a menu by a tap on its control,
// taps or measures its parts, and waits on the simulated loop for the outcome. Menus opened in a
// loop are separated by a clean-up that goes back to the game choice, because the next tap on the
// top bar needs nothing in its way.
class MenuRowsRoadTest : public MenuTest {
  protected:
    // The links lead to the fixture's own site, so a test can compare the whole address of an
    // opened page.
    void SetUp() override {
        server.answer("MobileLoginHandler.getNotifications", pf::Value(pf::List::make()));
        server.onCall("MobileLoginHandler.getSupportLink", [this](const ReceivedCall&) {
            return std::optional<pf::Value>(pf::Value(site.base() + "/suporte"));
        });
        // The game sent by the client is echoed in the address. The ranking row's expected
        // "/ranking?g=APP" therefore also proves that the first argument of the call was APP.
        server.onCall("MobileLoginHandler.getGameScoreReportLink", [this](const ReceivedCall& c) {
            return std::optional<pf::Value>(pf::Value(site.base() + "/ranking?g=" + c.args[0].toText()));
        });
        server.onCall("MobileLoginHandler.getCreditsReportLink", [this](const ReceivedCall&) {
            return std::optional<pf::Value>(pf::Value(site.base() + "/extrato"));
        });
    }
    // Empty when no viewer is open, so a waiting condition can call it on each turn before the
    // page has come.
    std::string pageUrl() {
        auto v = WebViewer::current();
        return v ? v->url() : std::string();
    }
    /// Back to the bare game choice: no page, question, chooser, screen or menu left open.
    void settle() {
        // The report is closed through its static instance, which is null unless the bug row was
        // the one just tapped.
        if (BugReportScreen::currentInstance) BugReportScreen::currentInstance->closeOverlay();
        BottomBar::closeWebViewer();
        WebViewer::closeWebView();
        Screen::closeChoiceOverlay();
        GameMenu::closeChoiceOverlay();
        // The count bounds the loop: a dialog whose ok button cannot be tapped uses up a turn
        // instead of holding the test for ever.
        for (int i = 0; i < 3 && topDialog(); ++i) closeDialog();
        // Screens can lie on one another, so the active one is closed until the game choice is
        // reached, five times at most. The 200 ms let a close take effect before the active screen
        // is read again.
        for (int i = 0; i < 5 && active() && !active()->is(ScreenKind::GameChoice); ++i) {
            active()->close();
            run(200);
        }
        // Asked for only after the screens are closed, since the top bar is that of the active
        // screen. The search is reached through the home menu, so it is closed before the menus
        // are.
        if (auto top = bar()) {
            if (auto home = top->homeMenu()) home->closeSearchScreen();
            top->closeAllMenus();
        }
        run(600);
    }
    // The control is the name of a child of the top bar's clip, and any name other than "menu" and
    // "perfil" gives the credits menu. Null means that the bar or the control was not there to
    // tap, or that the tap brought up no menu, so callers assert on the result before using it.
    std::shared_ptr<SideMenu> openMenu(const std::string& control) {
        auto top = bar();
        if (!top || !tapAt(top->top->getChildByName(control), 500)) return nullptr;
        if (control == "menu") return top->homeMenu();
        if (control == "perfil") return top->profileMenu();
        return top->creditsMenu();
    }
};

TEST_F(MenuRowsRoadTest, EveryRowOpensItsScreenOrPage) {
    signInAs("ana", "segredo", "ana@mail.com");
    struct Case {
        const char* control;
        const char* row;
        std::function<bool()> opened;
    };
    // Each condition runs later and repeatedly, while the loop advances. It therefore looks up the
    // active screen, bar and viewer afresh instead of holding those of the moment the table was
    // built.
    const std::vector<Case> cases = {
        {"menu", "sideMenuFalatrix", [&] { return active() && active()->typeName() == "FalatrixScreen"; }},
        {"menu", "gameMenuModernSearchPlayer",
         [&] {
             return bar()->homeMenu() && bar()->homeMenu()->searchScreen &&
                    bar()->homeMenu()->searchScreen->stage();
         }},
        {"menu", "txtConfig", [&] { return active() && active()->typeName() == "ConfigScreen"; }},
        {"menu", "sideMenuHelp", [&] { return pageUrl() == site.base() + "/suporte?app=true"; }},
        {"menu", "gameMenuModernBugReport",
         [&] { return BugReportScreen::currentInstance && BugReportScreen::currentInstance->comboBox; }},
        // The site's address, which ends in a slash, then the path with its own.
        {"menu", "privacyPolitics",
         [&] { return pageUrl() == site.base() + "//download/term_pt_BR.jsp?app=true"; }},
        {"menu", "sideMenuPrivacy",
         [&] { return pageUrl() == site.base() + "//download/privacy_pt_BR.jsp?app=true"; }},
        {"menu", "sideMenuDisconnect",
         [&] { return stageShows(ResourceBundle::get("sideMenuDisconnectText")); }},
        {"perfil", "sideMenuEditProfile",
         [&] { return dynamic_cast<ProfileDataScreen*>(active()) != nullptr; }},
        {"perfil", "notifications", [&] { return dynamic_cast<NotificationScreen*>(active()) != nullptr; }},
        {"perfil", "achievementsUpper",
         [&] { return active() && active()->typeName() == "AchievementScreen"; }},
        {"perfil", "trophyUpper", [&] { return active() && active()->typeName() == "TrophyScreen"; }},
        {"perfil", "performanceUpper",
         [&] { return active() && active()->typeName() == "DesemprenhoScreen"; }},
        {"perfil", "rankingUpper", [&] { return pageUrl() == site.base() + "/ranking?g=APP"; }},
        {"perfil", "sideMenuDisconnect",
         [&] { return stageShows(ResourceBundle::get("sideMenuDisconnectText")); }},
        {"credits", "tableExtract",
         [&] { return pageUrl() == SideMenuCredits::statementAddress(site.base() + "/extrato"); }},
    };
    // A menu or row that is missing ends the test, but a row that opens the wrong thing only
    // records a failure: the clean-up still runs and the remaining rows are tried. The trace names
    // the row in the message.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " / " + c.row);
        auto menu = openMenu(c.control);
        ASSERT_TRUE(menu);
        ASSERT_TRUE(menu->row(c.row));
        ASSERT_TRUE(tapAt(menu->row(c.row), 300));
        EXPECT_TRUE(runUntil(c.opened, 3000));
        settle();
    }
}

TEST_F(MenuRowsRoadTest, AHeaderTabTurnsTheCardAndTheOtherMenuTakesItsPlaceAMomentLater) {
    // The second of the three numbers is the trophy count: the profile menu is expected to show
    // "7" further down.
    server.answer("MobileLoginHandler.requestPlayerData",
                  pf::Value(pf::List::make({pf::Value(12), pf::Value(7), pf::Value(18)})));
    signInAs("ana", "segredo", "ana@mail.com");
    auto home = openMenu("menu");
    ASSERT_TRUE(home);
    run(400);
    auto side = home->getChild<pf::MovieClip>("sideMenu");
    auto topo = side ? side->getChild<pf::Sprite>("topo") : nullptr;
    ASSERT_TRUE(topo);
    // The profile tab is the user's picture, in its VIP or plain ring.
    auto tab = std::dynamic_pointer_cast<pf::MovieClip>(topo->getChildByName("profileBtn"));
    ASSERT_TRUE(tab);
    EXPECT_EQ(tab->currentLabel(), "noVip");
    ASSERT_TRUE(tab->getChildByName("avatar"));
    // No settling time here: the frame of the turning card and the absence of the profile menu
    // hold only at the start of the turn. After the 100 ms run below, the other menu is already in
    // place.
    ASSERT_TRUE(tapAt(tab, 0));
    auto card = topo->getChild<pf::MovieClip>("card");
    EXPECT_EQ(card->currentFrame(), 7) << "the card turns from its seventh frame towards the profile";
    EXPECT_FALSE(bar()->profileMenu()) << "not at once";
    run(100);
    auto profile = bar()->profileMenu();
    ASSERT_TRUE(profile);
    EXPECT_TRUE(profile->open);
    // The local pointer keeps the old menu alive, so it can still be asked whether it has left the
    // stage.
    EXPECT_FALSE(home->stage());
    // The profile menu's counts open their screens as their rows do.
    settle();
    auto menu = std::dynamic_pointer_cast<SideMenuProfile>(openMenu("perfil"));
    ASSERT_TRUE(menu);
    // The count comes with a server answer after the menu is laid out, so it is waited for before
    // the tap.
    ASSERT_TRUE(runUntil([&] { return menu->trophiesText() == "7"; }, 3000));
    run(400);
    auto panel = menu->getChild<pf::MovieClip>("sideMenu");
    ASSERT_TRUE(tapAt(panel->getChildByName("trophiesQtd"), 300));
    EXPECT_TRUE(runUntil([&] { return active() && active()->typeName() == "TrophyScreen"; }, 3000));
    settle();
}

TEST_F(MenuRowsRoadTest, EveryRowOfTheThreeMenusShowsItsSymbol) {
    signInAs("ana", "segredo", "ana@mail.com");
    // Old enough, with a match played here: the year recap has its row too.
    Register::getInstance().setValue("firstTimePlayedAGame", pf::Value(true));
    // 40 days of 86,400,000 ms before the loop's own wall clock. It is set after the sign-in,
    // which supplies the user record, and before any menu is opened and lays out its rows.
    DIVUUser::getInstance()->creationDate = static_cast<double>(ml.loop.wallNow()) - 40.0 * 86400000.0;
    // The white strokes of a row's symbol on its coloured disc: none at all is a bare disc.
    auto symbolStrokes = [](const pf::DisplayObjectPtr& icon) {
        // The bounds are in the icon's own coordinates and may begin below zero. The translation
        // brings their corner to the picture's origin: with bounds from -30 to 30, the point -30
        // is drawn at pixel 0. Without it, the part left of or above the origin would be cut off.
        const auto b = icon->getBounds(icon.get());
        auto picture = pf::BitmapData::create(static_cast<int>(b.width), static_cast<int>(b.height));
        pf::Matrix at;
        at.translate(-b.x, -b.y);
        picture->draw(*icon, at);
        int white = 0;
        // Only the middle half in each direction is scanned, so a light rim does not count as a
        // symbol. For a 60 pixel icon that is pixels 15 to 44.
        for (int y = static_cast<int>(b.height * 0.25); y < b.height * 0.75; ++y)
            for (int x = static_cast<int>(b.width * 0.25); x < b.width * 0.75; ++x) {
                const uint32_t p = picture->getPixel32(x, y);
                // Pixels are ARGB. One counts when its alpha is above 200 and each colour above
                // 230, so 0xFFFFFFFF counts, while 0xFFE6E6E6, exactly 230 in each colour, does
                // not.
                if ((p >> 24) > 200 && ((p >> 16) & 0xFF) > 230 && ((p >> 8) & 0xFF) > 230 &&
                    (p & 0xFF) > 230)
                    ++white;
            }
        return white;
    };
    for (const char* control : {"menu", "perfil", "credits"}) {
        auto menu = openMenu(control);
        ASSERT_TRUE(menu) << control;
        // The loop below visits just the keys that the menu reports, so an absent row would pass
        // unnoticed there. These two are asked for by name.
        if (std::string(control) == "perfil") {
            EXPECT_TRUE(menu->row("sideMenuDailyMissions"));
            EXPECT_TRUE(menu->row("recap"));
        }
        for (const auto& key : menu->rowKeys()) {
            // The rewarded video is its own button, not a row with a symbol.
            if (key == "rewardVideos") continue;
            auto icon = menu->row(key) ? menu->row(key)->getChildByName("icon") : nullptr;
            ASSERT_TRUE(icon) << key;
            // More than ten pixels are required, so that a few stray light ones on a bare disc do
            // not pass for a symbol.
            EXPECT_GT(symbolStrokes(icon), 10) << control << " / " << key;
        }
        settle();
    }
}

TEST_F(MenuRowsRoadTest, EachMenuCardTitleKeepsLeftOfItsHeaderButtons) {
    signInAs("ana", "segredo", "ana@mail.com");
    for (const bool landscape : {false, true}) {
        // Each opening lays a new menu out for the orientation of the moment.
        orientation(landscape);
        for (const char* control : {"menu", "perfil", "credits"}) {
            SCOPED_TRACE(std::string(landscape ? "landscape " : "portrait ") + control);
            auto menu = openMenu(control);
            ASSERT_TRUE(menu);
            auto side = menu->getChild<pf::MovieClip>("sideMenu");
            auto topo = side ? side->getChild<pf::Sprite>("topo") : nullptr;
            auto card = topo ? topo->getChild<pf::MovieClip>("card") : nullptr;
            auto holder = card ? card->getChild<pf::MovieClip>("cardTxt") : nullptr;
            auto title = holder ? holder->getChild<pf::TextField>("cardTxt") : nullptr;
            ASSERT_TRUE(title);
            EXPECT_FALSE(title->text().empty());
            // The leftmost edge of everything in the header except the card itself. It and the
            // title's box are both taken in the header's coordinates, which makes them comparable.
            double left = 1e9;
            for (const auto& b : topo->children())
                if (b != card) left = std::min(left, b->getBounds(topo.get()).x);
            const auto box = title->getBounds(topo.get());
            // The width of the letters is used, not that of the field, whose box may run on under
            // the buttons without any text there.
            EXPECT_LE(box.x + title->textWidth(), left) << title->text();
            settle();
        }
    }
    // The cards' titles: the profile's and the coins' own messages.
    orientation(false);
    // A missing link in the chain, a null menu included, gives an empty title, so the comparison
    // fails with a readable message instead of a crash.
    const auto cardTitle = [](const std::shared_ptr<SideMenu>& menu) {
        auto side = menu ? menu->getChild<pf::MovieClip>("sideMenu") : nullptr;
        auto topo = side ? side->getChild<pf::Sprite>("topo") : nullptr;
        auto card = topo ? topo->getChild<pf::MovieClip>("card") : nullptr;
        auto holder = card ? card->getChild<pf::MovieClip>("cardTxt") : nullptr;
        auto title = holder ? holder->getChild<pf::TextField>("cardTxt") : nullptr;
        return title ? title->text() : std::string();
    };
    EXPECT_EQ(cardTitle(openMenu("perfil")), ResourceBundle::get("perfilUpper"));
    settle();
    EXPECT_EQ(cardTitle(openMenu("credits")), ResourceBundle::get("credits"));
    settle();
}

TEST_F(MenuRowsRoadTest, OnATallPhoneTheHomeListStretchesWithSmallerRowsAndTheProfilePanelTakesItsTallFrame) {
    signInAs("ana", "segredo", "ana@mail.com");
    const auto partOf = [](const std::shared_ptr<SideMenu>& menu, const std::string& name) {
        auto side = menu ? menu->getChild<pf::MovieClip>("sideMenu") : nullptr;
        return side ? side->getChildByName(name) : nullptr;
    };
    for (const int height : {1137, 1422}) {
        SCOPED_TRACE(height);
        orientation(false);
        // The host's size and the shared stage height are set to the same value, and before the
        // menus are opened, because a menu is laid out when it opens.
        host.resize(640, height);
        StageMetrics::stageHeight = height;
        const bool tall = height > 1137;
        auto home = openMenu("menu");
        ASSERT_TRUE(home && home->rowKeys().size() > 2);
        const auto first = home->row(home->rowKeys()[0]), second = home->row(home->rowKeys()[1]);
        // Height and spacing shrink together: rows 100 apart at scale 1 stand 100 * 0.8 = 80 apart
        // on the tall stage, so they neither overlap nor leave wider gaps.
        EXPECT_DOUBLE_EQ(first->scaleY(), tall ? 0.8 : 1);
        EXPECT_DOUBLE_EQ(second->y() - first->y(), tall ? 80 : 100);
        auto sc = std::dynamic_pointer_cast<pf::Sprite>(partOf(home, "sc"));
        ASSERT_TRUE(sc);
        auto list = sc->getChildByName("list");
        ASSERT_TRUE(list);
        if (tall) {
            EXPECT_NEAR(list->getBounds(sc->parent()).height, 1386, 0.5) << "the list area stretches";
        }
        auto thumb = partOf(home, "scroll");
        ASSERT_TRUE(thumb);
        EXPECT_DOUBLE_EQ(thumb->y(), 100);
        if (tall) {
            EXPECT_NEAR(thumb->height(), 1386, 0.5);
        }
        settle();

        auto profile = openMenu("perfil");
        ASSERT_TRUE(profile);
        for (const char* part : {"bg", "sc"}) {
            auto clip = std::dynamic_pointer_cast<pf::MovieClip>(partOf(profile, part));
            ASSERT_TRUE(clip) << part;
            EXPECT_EQ(clip->currentFrame(), tall ? 2 : 1) << part;
        }
        // The panel may run past the foot of the stage but must not end above it.
        EXPECT_GE(partOf(profile, "bg")->height(), height) << "the panel reaches the foot";
        EXPECT_DOUBLE_EQ(partOf(profile, "scroll")->y(), 351);
        settle();
    }
    orientation(false);
}

TEST_F(MenuRowsRoadTest, TheProfileMenuShowsTheLevelWithItsGemSmoothedInItsBox) {
    // Pictures are fetched from the test's own site. The override comes before the sign-in, and
    // the 12 in the served path matches the level that the server answers.
    ResourceBundle::getConfig()->mergeOverrides(pf::Map({{"imgs_url_prod", site.base() + "/"}}));
    // Wider than high: it fills the box all the same.
    pf::BitmapData picture(80, 48, false, 0xFF30A0E0);
    auto bytes = picture.encode(pf::Rectangle(0, 0, 80, 48), "png");
    site.serve("/premium/brasao/gem-12.png", 200,
               std::string(reinterpret_cast<const char*>(bytes.data()), bytes.length()), "image/png");
    server.answer("MobileLoginHandler.requestMyLevel", pf::Value(12));
    signInAs("ana", "segredo", "ana@mail.com");
    struct Case {
        bool landscape;
        double x, y, side;
    };
    // The 80 by 48 picture must become a square, so its two directions are scaled differently: in
    // portrait by 40 / 80 = 0.5 across and 40 / 48, about 0.83, down. The box is measured in the
    // level block's coordinates.
    for (const Case c : {Case{false, 12.95, 9.5, 40}, Case{true, 12.4, 8.2, 32}}) {
        SCOPED_TRACE(c.landscape ? "landscape" : "portrait");
        orientation(c.landscape);
        auto menu = openMenu("perfil");
        ASSERT_TRUE(menu);
        auto side = menu->getChild<pf::MovieClip>("sideMenu");
        auto info = side ? side->getChild<pf::Sprite>("levelInfo") : nullptr;
        ASSERT_TRUE(info);
        EXPECT_EQ(textOf(info, "level"), ResourceBundle::get("level") + " 12");
        auto holder = info->getChild<pf::Sprite>("gem");
        ASSERT_TRUE(holder);
        std::shared_ptr<pf::Bitmap> gem;
        // The picture arrives over HTTP after the menu is shown. The condition stores what it
        // finds in the outer variable, which the checks below then use.
        ASSERT_TRUE(runUntil(
            [&] {
                gem = holder->numChildren() ? std::dynamic_pointer_cast<pf::Bitmap>(holder->getChildAt(0))
                                            : nullptr;
                return gem != nullptr;
            },
            5000));
        EXPECT_EQ(holder->numChildren(), 1);
        EXPECT_TRUE(gem->smoothing());
        const auto box = gem->getBounds(info.get());
        EXPECT_NEAR(box.x, c.x, 0.01);
        EXPECT_NEAR(box.y, c.y, 0.01);
        EXPECT_NEAR(box.width, c.side, 0.01);
        EXPECT_NEAR(box.height, c.side, 0.01);
        settle();
    }
}

TEST_F(MenuRowsRoadTest, AGemThatCannotBeLoadedLeavesTheLevelBlockWithoutAPicture) {
    ResourceBundle::getConfig()->mergeOverrides(pf::Map({{"imgs_url_prod", site.base() + "/"}}));
    site.serve("/premium/brasao/gem-13.png", 404, "", "text/plain");
    server.answer("MobileLoginHandler.requestMyLevel", pf::Value(13));
    signInAs("ana", "segredo", "ana@mail.com");
    auto menu = openMenu("perfil");
    ASSERT_TRUE(menu);
    auto side = menu->getChild<pf::MovieClip>("sideMenu");
    auto info = side ? side->getChild<pf::Sprite>("levelInfo") : nullptr;
    ASSERT_TRUE(info);
    ASSERT_TRUE(
        runUntil([&] { return textOf(info, "level") == ResourceBundle::get("level") + " 13"; }, 5000));
    // The level's text is already there, and this gives the refused picture time to come back.
    // Without the wait, an empty holder would prove only that the load was still under way.
    run(500);
    EXPECT_EQ(info->getChild<pf::Sprite>("gem")->numChildren(), 0);
    settle();
}

TEST_F(MenuRowsRoadTest, TheMessagingBadgeCountsEveryNoticeThatNamesAMessageAnywhereInIt) {
    signInAs("ana", "segredo", "ana@mail.com");
    // The notices go into the register the app itself reads, under the signed-in alias, before the
    // menu is opened. The first carries the message address in its link field, the second only in
    // its text and the third nowhere, hence a count of 2.
    PrivateMessages notices(Register::getInstance(), "ana");
    notices.addNotification({"Oi!", 65280, "app//user_message", "bia", "social"});
    notices.addNotification({"veja app//user_message", 65280, "app//friend_request", "caio", "social"});
    notices.addNotification({"Promo", 65280, "app//market", "loja", "social"});
    auto home = openMenu("menu");
    ASSERT_TRUE(home);
    auto row = home->row("sideMenuFalatrix");
    ASSERT_TRUE(row);
    std::shared_ptr<pf::MovieClip> badge;
    ASSERT_TRUE(runUntil(
        [&] {
            badge = std::dynamic_pointer_cast<pf::MovieClip>(row->getChildByName("iconFalatrix"));
            return badge && badge->currentFrame() == 2;
        },
        3000));
    EXPECT_EQ(textOf(badge, "notificationNumber"), "2");
}

// The side menus' lists have no fill of their own: the mouse wheel leaves them where they are (they
// scroll by dragging).
TEST_F(MenuRowsRoadTest, TheVersionRowShowsTheYearOfTheDevicesOwnCalendar) {
    // Noon of the year's last day in UTC is already the new year fourteen hours east of it.
    struct ZoneEast {
        // A copy, because the pointer from getenv may no longer hold the old value once setenv has
        // run. The flag beside it tells a variable that was unset from one that was empty.
        std::string saved;
        bool had;
        ZoneEast() {
            const char* tz = std::getenv("TZ");
            had = tz != nullptr;
            if (had) saved = tz;
            // POSIX zone strings count westwards, so -14 means fourteen hours ahead of UTC. The C
            // library takes up the change with tzset.
            setenv("TZ", "EAST-14", 1);
            tzset();
        }
        // Runs also when an assertion leaves the test early, so the changed zone does not reach
        // the tests after it.
        ~ZoneEast() {
            if (had)
                setenv("TZ", saved.c_str(), 1);
            else
                unsetenv("TZ");
            tzset();
        }
    } zone;
    signInAs("ana", "segredo", "ana@mail.com");
    // The number is 31 December 2026, 12:00 UTC, which is 02:00 on 1 January 2027 in the zone set
    // above. A year taken from UTC would show 2026. The loop's elapsed time is taken off so that
    // the wall clock reads that instant now and not later.
    ml.clock->setWallStart(1798718400000LL - ml.loop.now());
    auto menu = openMenu("menu");
    ASSERT_TRUE(menu);
    auto version = namedInside(*menu, "version");
    ASSERT_TRUE(version);
    EXPECT_EQ(textOf(version, "since"),
              ResourceBundle::get("sideMenuSince", "2027"));
    settle();
}

TEST_F(MenuRowsRoadTest, TheMouseWheelLeavesTheSideMenusWhereTheyAre) {
    signInAs("ana", "segredo", "ana@mail.com");
    orientation(true);
    for (const char* control : {"menu", "perfil", "credits"}) {
        SCOPED_TRACE(control);
        auto menu = openMenu(control);
        ASSERT_TRUE(menu && !menu->rowKeys().empty());
        auto first = menu->row(menu->rowKeys().front());
        ASSERT_TRUE(first && first->parent());
        const auto at = first->getBounds(&host.stage());
        // Ten turns of the wheel over the middle of the first row, as placed at the start. The
        // longer run afterwards lets a movement that eases in or lags show itself before the
        // position is compared.
        for (int i = 0; i < 10; ++i) {
            host.stage().input().wheel(at.x + at.width / 2, at.y + at.height / 2, -1);
            run(60);
        }
        run(1500);
        EXPECT_NEAR(first->getBounds(&host.stage()).y, at.y, 1);
        settle();
    }
}

}  // namespace

}  // namespace zt::test
