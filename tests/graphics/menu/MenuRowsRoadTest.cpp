// Every row of the three side menus, reached by taps on the top bar and the row, opens what it names.
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "graphics/menu/BottomBar.h"
#include "graphics/menu/NotificationScreen.h"
#include "graphics/menu/SideMenuCredits.h"
#include "graphics/menu/SideMenuHome.h"
#include "graphics/menu/SideMenuProfile.h"
#include "graphics/profile/ProfileDataScreen.h"
#include "graphics/report/BugReportScreen.h"
#include "graphics/table/GameMenu.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Matrix.h"
#include "utils/WebViewer.h"

namespace zt::test {

namespace {

class MenuRowsRoadTest : public MenuTest {
  protected:
    void SetUp() override {
        server.answer("MobileLoginHandler.getNotifications", pf::Value(pf::List::make()));
        server.onCall("MobileLoginHandler.getSupportLink", [this](const ReceivedCall&) {
            return std::optional<pf::Value>(pf::Value(site.base() + "/suporte"));
        });
        server.onCall("MobileLoginHandler.getGameScoreReportLink", [this](const ReceivedCall& c) {
            return std::optional<pf::Value>(pf::Value(site.base() + "/ranking?g=" + c.args[0].toText()));
        });
        server.onCall("MobileLoginHandler.getCreditsReportLink", [this](const ReceivedCall&) {
            return std::optional<pf::Value>(pf::Value(site.base() + "/extrato"));
        });
    }
    std::string pageUrl() {
        auto v = WebViewer::current();
        return v ? v->url() : std::string();
    }
    /// Back to the bare game choice: no page, question, chooser, screen or menu left open.
    void settle() {
        if (BugReportScreen::currentInstance) BugReportScreen::currentInstance->closeOverlay();
        BottomBar::closeWebViewer();
        WebViewer::closeWebView();
        Screen::closeChoiceOverlay();
        GameMenu::closeChoiceOverlay();
        for (int i = 0; i < 3 && topDialog(); ++i) closeDialog();
        for (int i = 0; i < 5 && active() && !active()->is(ScreenKind::GameChoice); ++i) {
            active()->close();
            run(200);
        }
        if (auto top = bar()) {
            if (auto home = top->homeMenu()) home->closeSearchScreen();
            top->closeAllMenus();
        }
        run(600);
    }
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
        // The site's address ends in a slash: its pages follow it with no second one.
        {"menu", "privacyPolitics",
         [&] { return pageUrl() == site.base() + "/download/term_pt_BR.jsp?app=true"; }},
        {"menu", "sideMenuPrivacy",
         [&] { return pageUrl() == site.base() + "/download/privacy_pt_BR.jsp?app=true"; }},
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
    ASSERT_TRUE(tapAt(tab, 0));
    auto card = topo->getChild<pf::MovieClip>("card");
    EXPECT_EQ(card->currentFrame(), 7) << "the card turns from its seventh frame towards the profile";
    EXPECT_FALSE(bar()->profileMenu()) << "not at once";
    run(100);
    auto profile = bar()->profileMenu();
    ASSERT_TRUE(profile);
    EXPECT_TRUE(profile->open);
    EXPECT_FALSE(home->stage());
    // The profile menu's counts open their screens as their rows do.
    settle();
    auto menu = std::dynamic_pointer_cast<SideMenuProfile>(openMenu("perfil"));
    ASSERT_TRUE(menu);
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
    DIVUUser::getInstance()->creationDate = static_cast<double>(ml.loop.wallNow()) - 40.0 * 86400000.0;
    // The white strokes of a row's symbol on its coloured disc: none at all is a bare disc.
    auto symbolStrokes = [](const pf::DisplayObjectPtr& icon) {
        const auto b = icon->getBounds(icon.get());
        auto picture = pf::BitmapData::create(static_cast<int>(b.width), static_cast<int>(b.height));
        pf::Matrix at;
        at.translate(-b.x, -b.y);
        picture->draw(*icon, at);
        int white = 0;
        for (int y = static_cast<int>(b.height * 0.25); y < b.height * 0.75; ++y)
            for (int x = static_cast<int>(b.width * 0.25); x < b.width * 0.75; ++x) {
                const uint32_t p = picture->getPixel32(x, y);
                if ((p >> 24) > 200 && ((p >> 16) & 0xFF) > 230 && ((p >> 8) & 0xFF) > 230 &&
                    (p & 0xFF) > 230)
                    ++white;
            }
        return white;
    };
    for (const char* control : {"menu", "perfil", "credits"}) {
        auto menu = openMenu(control);
        ASSERT_TRUE(menu) << control;
        if (std::string(control) == "perfil") {
            EXPECT_TRUE(menu->row("sideMenuDailyMissions"));
            EXPECT_TRUE(menu->row("recap"));
        }
        for (const auto& key : menu->rowKeys()) {
            // The rewarded video is its own button, not a row with a symbol.
            if (key == "rewardVideos") continue;
            auto icon = menu->row(key) ? menu->row(key)->getChildByName("icon") : nullptr;
            ASSERT_TRUE(icon) << key;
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
            double left = 1e9;
            for (const auto& b : topo->children())
                if (b != card) left = std::min(left, b->getBounds(topo.get()).x);
            const auto box = title->getBounds(topo.get());
            EXPECT_LE(box.x + title->textWidth(), left) << title->text();
            settle();
        }
    }
    // The cards' titles: the profile's and the coins' own messages.
    orientation(false);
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

// The side menus' lists have no fill of their own: the mouse wheel leaves them where they are (they
// scroll by dragging).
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
