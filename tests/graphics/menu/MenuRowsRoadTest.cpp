// Every row of the three side menus, reached by taps on the top bar and the row, opens what it names.
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "graphics/menu/BottomBar.h"
#include "graphics/menu/NotificationScreen.h"
#include "graphics/menu/SideMenuCredits.h"
#include "graphics/menu/SideMenuHome.h"
#include "graphics/profile/ProfileDataScreen.h"
#include "graphics/report/BugReportScreen.h"
#include "graphics/table/GameMenu.h"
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
        {"menu", "privacyPolitics", [&] { return pageUrl() == SideMenuHome::termsAddress(); }},
        {"menu", "sideMenuPrivacy", [&] { return pageUrl() == SideMenuHome::privacyAddress(); }},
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

}  // namespace

}  // namespace zt::test
