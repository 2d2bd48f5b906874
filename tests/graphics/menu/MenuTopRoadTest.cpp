// The older drop-down menu over the app's screens: which buttons it offers where, its overlays by
// taps, its pages, and its settings screen that the adverts and an opening table consult.
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "graphics/lobby/GameChoiceScreen.h"
#include "graphics/menu/BottomBar.h"
#include "graphics/menu/MenuTop.h"
#include "graphics/menu/MenuTopClips.h"
#include "graphics/util/LobbySelection.h"
#include "graphics/report/BugReportScreen.h"
#include "utils/ScreenServices.h"
#include "utils/WebViewer.h"

namespace zt::test {

namespace {

class MenuTopRoadTest : public MenuTest {
  protected:
    void SetUp() override {
        server.answer("MobileLoginHandler.getNotifications", pf::Value(pf::List::make()));
        server.onCall("MobileLoginHandler.getGameScoreReportLink", [this](const ReceivedCall& c) {
            return std::optional<pf::Value>(pf::Value(site.base() + "/relatorio?g=" + c.args[0].toText()));
        });
        server.onCall("MobileLoginHandler.getCreditsReportLink", [this](const ReceivedCall&) {
            return std::optional<pf::Value>(pf::Value(site.base() + "/extrato"));
        });
    }
    void TearDown() override {
        if (auto report = BugReportScreen::currentInstance) report->closeOverlay();
        BugReportScreen::currentInstance.reset();
        MenuTop::closeConfigScreen();
        BottomBar::closeWebViewer();
    }
    /// A menu under the active screen's top bar, as the profile header opens it.
    std::shared_ptr<MenuTop> openMenuTop() {
        auto menu = MenuTop::create();
        menu->setY(TopMenu::barHeight() - 4);
        if (active()) active()->addChild(menu);
        run(100);
        return menu;
    }
    static std::vector<std::string> shownButtons(const MenuTop& menu) {
        std::vector<std::string> out;
        for (const auto& name : MenuTopClips::buttonNames())
            if (auto b = menu.menuTopMc->getChildByName(name); b && b->visible() && b->stage())
                out.push_back(name);
        return out;
    }
    pf::DisplayObjectPtr button(const MenuTop& menu, const std::string& name) {
        return menu.menuTopMc->getChildByName(name);
    }
    /// The user closes the page on view.
    void closePage() {
        BottomBar::closeWebViewer();
        WebViewer::closeWebView();
        run(600);
    }
    std::string pageUrl() {
        auto v = WebViewer::current();
        return v ? v->url() : std::string();
    }
};

using Names = std::vector<std::string>;

TEST_F(MenuTopRoadTest, ASignedOutUserOnTheGameChoiceGetsOnlyTheSettings) {
    orientation(false);
    start();
    ASSERT_TRUE(runUntil([&] { return lobbyShown(); }, 40000));
    auto menu = openMenuTop();
    EXPECT_EQ(shownButtons(*menu), Names{"config"});
    // The rows stack without gaps: the one button stands at the top of the drop-down.
    EXPECT_LT(button(*menu, "config")->y(), 40);
}

TEST_F(MenuTopRoadTest, TheButtonsFollowTheScreenUnderTheMenu) {
    orientation(false);
    signInAs("ana", "segredo", "ana@mail.com");
    EXPECT_EQ(shownButtons(*openMenuTop()), (Names{"config", "bug", "search", "extract", "falatrix"}))
        << "on the game choice: no match report, rules or chat";
    answerRoom(3);
    openList("truco", "TREINO");
    ASSERT_TRUE(runUntil([&] { return active() && active()->typeName() == "MobileRoomScreen"; }, 3000));
    EXPECT_EQ(shownButtons(*openMenuTop()), MenuTopClips::buttonNames()) << "a room's table list: all eight";
}

TEST_F(MenuTopRoadTest, TheOverlaysOpenByTapsOneAtATimeAndTheBackChainClosesThem) {
    orientation(false);
    signInAs("ana", "segredo", "ana@mail.com");
    auto menu = openMenuTop();
    ASSERT_TRUE(tapAt(button(*menu, "search"), 300));
    EXPECT_EQ(menu->menuTopMc->currentFrame(), MenuTop::FRAME_SEARCH);
    ASSERT_TRUE(menu->numChildren() >= 2);
    auto search = menu->getChildAt(menu->numChildren() - 2);
    EXPECT_DOUBLE_EQ(search->y(), MenuTop::SEARCH_Y) << "inside the menu, under its buttons";
    EXPECT_EQ(menu->getChildAt(menu->numChildren() - 1), menu->menuTopMc) << "the buttons stay in front";

    // The report replaces the search.
    ASSERT_TRUE(tapAt(button(*menu, "bug"), 300));
    EXPECT_EQ(menu->menuTopMc->currentFrame(), MenuTop::FRAME_BUG);
    EXPECT_FALSE(search->parent());
    ASSERT_TRUE(BugReportScreen::currentInstance && BugReportScreen::currentInstance->dialog);
    auto report = BugReportScreen::currentInstance;
    auto shown = report->dialog;
    EXPECT_EQ(shown->parent(), menu.get());
    // The back chain closes the report's list of kinds with its dialog, then finds nothing open.
    EXPECT_TRUE(menu->removeOverlay());
    EXPECT_FALSE(report->comboBox);
    EXPECT_FALSE(shown->parent());
    EXPECT_EQ(menu->menuTopMc->currentFrame(), MenuTop::FRAME_NONE);
    EXPECT_FALSE(menu->removeOverlay());

    // Opened again, the sent ticket takes the dialog away and leaves the frame.
    ASSERT_TRUE(tapAt(button(*menu, "bug"), 300));
    ASSERT_TRUE(BugReportScreen::currentInstance && BugReportScreen::currentInstance->dialog);
    auto dialog = BugReportScreen::currentInstance->dialog;
    ASSERT_EQ(dialog->parent(), menu.get());
    dialog->dispatchEvent(pf::Event::COMPLETE);
    EXPECT_FALSE(dialog->parent());
    EXPECT_EQ(menu->menuTopMc->currentFrame(), MenuTop::FRAME_BUG);
}

TEST_F(MenuTopRoadTest, TheSettingsAreRecordedHoldTheAdvertsAndATableTakesThemAway) {
    orientation(false);
    signInAs("ana", "segredo", "ana@mail.com");
    auto menu = openMenuTop();
    EXPECT_FALSE(MenuTop::isConfigScreenVisible());
    EXPECT_FALSE(ScreenServices::hooks().configScreenVisible());
    Screen* beneath = active();
    ASSERT_TRUE(tapAt(button(*menu, "config"), 300));
    ASSERT_TRUE(active() && active()->typeName() == "ConfigScreen");
    EXPECT_TRUE(beneath->stage()) << "the menu closes the settings without the screen's own close";
    EXPECT_EQ(menu->menuTopMc->currentFrame(), MenuTop::FRAME_CONFIG);
    EXPECT_TRUE(MenuTop::isConfigScreenVisible());
    EXPECT_TRUE(ScreenServices::hooks().configScreenVisible()) << "no advert over the settings";
    // The menu leaves; the settings stay on the stack and stay recorded.
    menu->parent()->removeChild(menu.get());
    EXPECT_TRUE(MenuTop::isConfigScreenVisible());
    // A table the server opens takes them away.
    server.call("GameChoiceScreen.showGameUserInterface", {"TRUCO", "p77", pf::Value::null()});
    ASSERT_TRUE(runUntil([&] { return active() && active()->isGameTable(); }, 5000));
    EXPECT_FALSE(MenuTop::isConfigScreenVisible());
    EXPECT_FALSE(MenuTop::configScreen());
}

TEST_F(MenuTopRoadTest, AfterALanguageChangeTheBackChainRebuildsTheScreenAndTheMessagesCloseTheMenu) {
    orientation(false);
    signInAs("ana", "segredo", "ana@mail.com");
    auto menu = openMenuTop();
    Screen* choice = active();
    ASSERT_TRUE(choice && choice->is(ScreenKind::GameChoice));
    ASSERT_TRUE(tapAt(button(*menu, "config"), 300));
    ASSERT_TRUE(MenuTop::isConfigScreenVisible());
    // The user picks another language in the settings; the back chain closes them.
    const std::string locale = ResourceBundle::getUserPreferredLocale();
    struct Restore {
        std::string locale;
        ~Restore() {
            const auto& codes = ResourceBundle::availableLangs();
            for (size_t i = 0; i < codes.size(); ++i)
                if (codes[i] == locale)
                    ResourceBundle::setUserPreferredLocale(ResourceBundle::availableLangsLabel()[i]);
        }
    } restore{locale};
    ResourceBundle::setUserPreferredLocale(locale == "_en_US" ? "español" : "english");
    ASSERT_NE(ResourceBundle::getUserPreferredLocale(), locale);
    // A rebuilt game choice lists every game again; the filter marks whether it was.
    auto* games = dynamic_cast<GameChoiceScreen*>(choice);
    ASSERT_TRUE(games);
    games->isSoloGamesSelected = true;
    menu->goBack();
    run(300);
    EXPECT_FALSE(MenuTop::isConfigScreenVisible());
    EXPECT_EQ(menu->menuTopMc->currentFrame(), MenuTop::FRAME_NONE);
    EXPECT_EQ(active(), choice);
    EXPECT_FALSE(games->isSoloGamesSelected) << "the screen below is rebuilt in the new language";

    // The messages button closes the menu and opens the messaging screen.
    menu = openMenuTop();
    auto closes = std::make_shared<int>(0);
    menu->addEventListener(pf::Event::CLOSE, [closes](pf::Event&) { ++*closes; });
    ASSERT_TRUE(tapAt(button(*menu, "falatrix"), 300));
    EXPECT_EQ(*closes, 1);
    EXPECT_TRUE(runUntil([&] { return active() && active()->typeName() == "FalatrixScreen"; }, 3000))
        << (active() ? active()->typeName() : "none");
}

TEST_F(MenuTopRoadTest, InLandscapeAwayFromATableTheMenuIsTheSettingsScreen) {
    signInAs("ana", "segredo", "ana@mail.com");
    ASSERT_TRUE(Screen::isLandscape());
    auto menu = openMenuTop();
    EXPECT_TRUE(shownButtons(*menu).empty());
    EXPECT_FALSE(menu->menuTopMc->parent()) << "no buttons";
    // The settings stand on the stage, off the screen stack: the screen beneath stays active.
    Screen* beneath = active();
    ASSERT_TRUE(beneath && beneath->typeName() != "ConfigScreen");
    auto config = MenuTop::configScreen();
    ASSERT_TRUE(config && config->typeName() == "ConfigScreen");
    EXPECT_TRUE(config->stage() && config->parent() == config->stage());
    EXPECT_FALSE(config->parentScreen());
    EXPECT_TRUE(MenuTop::isConfigScreenVisible());
    // A table the server opens takes them off the stage.
    server.call("GameChoiceScreen.showGameUserInterface", {"TRUCO", "p77", pf::Value::null()});
    ASSERT_TRUE(runUntil([&] { return active() && active()->isGameTable(); }, 5000));
    EXPECT_FALSE(MenuTop::isConfigScreenVisible());
    EXPECT_FALSE(config->stage());
}

TEST_F(MenuTopRoadTest, TheReportPagesOpenInTheViewerAsTheServerGivesThem) {
    orientation(false);
    signInAs("ana", "segredo", "ana@mail.com");
    answerRoom(3);
    openList("truco", "TREINO");
    ASSERT_TRUE(runUntil([&] { return active() && active()->typeName() == "MobileRoomScreen"; }, 3000));
    auto menu = openMenuTop();
    ASSERT_TRUE(tapAt(button(*menu, "matchReport"), 300));
    EXPECT_TRUE(runUntil([&] { return pageUrl() == site.base() + "/relatorio?g=truco"; }, 3000))
        << "the server's address, without the in-app mark: " << pageUrl();
    closePage();
    ASSERT_TRUE(tapAt(button(*menu, "extract"), 300));
    EXPECT_TRUE(runUntil([&] { return pageUrl() == site.base() + "/extrato"; }, 3000)) << pageUrl();
    closePage();
    ASSERT_TRUE(tapAt(button(*menu, "rules"), 300));
    EXPECT_TRUE(runUntil([&] { return pageUrl() == BottomBar::rulesAddress("truco"); }, 3000)) << pageUrl();
    // With no game chosen in the lobby, both go without a game: not the edition's.
    closePage();
    LobbySelection::selectedGameType.reset();
    ASSERT_TRUE(tapAt(button(*menu, "rules"), 300));
    EXPECT_TRUE(runUntil([&] { return pageUrl() == BottomBar::rulesAddress(""); }, 3000)) << pageUrl();
    closePage();
    ASSERT_TRUE(tapAt(button(*menu, "matchReport"), 300));
    EXPECT_TRUE(runUntil([&] { return pageUrl() == site.base() + "/relatorio?g="; }, 3000)) << pageUrl();
    EXPECT_EQ(server.callsOf("MobileLoginHandler.getGameScoreReportLink").back().args.at(0).text(), "");
    // An address that is no web page opens nothing.
    closePage();
    MenuTop::openWebViewer("javascript:alert(1)");
    EXPECT_FALSE(WebViewer::current());
}

}  // namespace

}  // namespace zt::test
