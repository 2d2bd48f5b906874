// The compact rules of a game through the app: opened from a table's menu and from the lobby's home
// menu by taps, its rule icons or texts, the complete rules page and the tutorial.
#include <gtest/gtest.h>

#include "../menu/MenuFixture.h"
#include "buraco/BuracoGameScreen.h"
#include "buraco/system/BuracoSystem.h"
#include "game/GameType.h"
#include "graphics/lobby/RuleIconArt.h"
#include "graphics/menu/BottomBar.h"
#include "graphics/menu/SideMenuHome.h"
#include "graphics/rules/GameRulesScreen.h"
#include "graphics/rules/RulesClips.h"
#include "graphics/table/GameMenuModern.h"
#include "platform/display/Keyboard.h"
#include "platform/display/TextField.h"
#include "utils/WebViewer.h"

namespace zt::test {

namespace {

class GameRulesRoadTest : public MenuTest {
  protected:
    void SetUp() override {
        server.answer("MobileLoginHandler.getNotifications", pf::Value(pf::List::make()));
        GameRulesScreen::forceTutorial = false;
    }
    GameRulesScreen* rulesOnTop() { return dynamic_cast<GameRulesScreen*>(active()); }
    /// The rules from the home menu of a room's table list of the game.
    GameRulesScreen* openFromLobby(const std::string& game, const std::string& room = "GALERA") {
        signInAs("ana", "segredo", "ana@mail.com");
        openList(game, room);
        auto top = bar();
        if (!top || !tapAt(top->top->getChildByName("menu"), 500)) return nullptr;
        auto home = top->homeMenu();
        if (!home || !tapAt(home->row("gameMenuModernGameRules"), 300)) return nullptr;
        return lobbyRules();
    }
    /// The rules the home menu holds: a layer of the lobby, which stays the active screen.
    GameRulesScreen* lobbyRules() {
        auto home = bar() ? bar()->homeMenu() : nullptr;
        return home ? dynamic_cast<GameRulesScreen*>(home->gameRulesScreen.get()) : nullptr;
    }
    static std::string ruleText(const pf::MovieClipPtr& rule) { return textOf(rule, "lightDesc"); }
};

/// Where the rules screen's first item stands below the top of its panel.
double itemsTop(GameRulesScreen& rules) {
    auto sc = rules.panel()->getChildByName("sc");
    return rules.completeRulesItem()->y() - sc->y();
}

TEST_F(GameRulesRoadTest, FromATablesMenuTheRulesShowTheGamesIconsThePageAndTheTutorial) {
    BuracoGameScreen* table = nullptr;
    ASSERT_NO_FATAL_FAILURE(tapIntoTrainingTable("buraco", "easy", table));
    ASSERT_TRUE(tapAt(table->menuIcon, 600));
    ASSERT_TRUE(tapAt(table->menuModern->itemClip(GameMenuModern::Item::Rules), 300));
    auto* rules = rulesOnTop();
    ASSERT_TRUE(rules);
    const auto keys = GameType::getGameRules("BURACO");
    EXPECT_EQ(textOf(rules->panel()->getChildByName("topo"), "title"),
              ResourceBundle::get("gameMenuModernGameRules"));
    ASSERT_EQ(rules->rules().size(), keys.size());
    // The panel's frame of that many rules holds them.
    EXPECT_EQ(rules->panel()->currentLabel(), "rules" + std::to_string(keys.size()));
    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(rules->rules()[i]->currentLabel(), keys[i]);
        EXPECT_EQ(rules->rules()[i]->parent(), rules->panel().get());
    }
    // The items stand below the header: 200 lower in landscape, 250 in portrait, or 390 and 450 with
    // more than three rules.
    const bool land = Screen::isLandscape();
    const double gap = keys.size() > 3 ? (land ? 390 : 450) : (land ? 200 : 250);
    EXPECT_DOUBLE_EQ(itemsTop(*rules), RulesClips::barHeight(land) + gap);
    ASSERT_TRUE(tapAt(rules->completeRulesItem(), 200));
    auto page = WebViewer::current();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->url(), BottomBar::rulesAddress("buraco"));
    BottomBar::closeWebViewer();
    WebViewer::closeWebView();
    run(100);  // the page's bar leaves with the next frame
    // At a table the tutorial asks before the table is given up.
    ASSERT_TRUE(rules->tutorialItem());
    ASSERT_TRUE(tapAt(rules->tutorialItem(), 300));
    ASSERT_EQ(rulesOnTop(), rules);
    auto ask = rules->tutorialDialog();
    ASSERT_TRUE(ask && ask->stage());
    EXPECT_EQ(textOf(ask, "texto"), ResourceBundle::get("tutorialMessage"));
    // Held weakly, the table given up keeps its storage: the one started again cannot be made at its
    // address and pass for it.
    const std::weak_ptr<Screen> left = table->self();
    ASSERT_TRUE(tapAt(ask->element("confirm"), 600));
    EXPECT_FALSE(rulesOnTop());
    ASSERT_TRUE(runUntil(
        [&] { return active() && active()->isGameTable() && active() != left.lock().get(); }, 5000))
        << "the table starts again";
    auto* again = dynamic_cast<BuracoGameScreen*>(active());
    ASSERT_TRUE(again);
    ASSERT_TRUE(runUntil([&] { return again->engine() && again->engine()->tutorial; }, 10000))
        << "and its referee deals the tutorial";
    EXPECT_FALSE(GameRulesScreen::forceTutorial) << "the referee took the request";
}

TEST_F(GameRulesRoadTest, GamesWithoutIconsShowTheirRulesAsTextsAndSevenRulesShowSix) {
    auto* rules = openFromLobby("scopa");
    ASSERT_TRUE(rules);
    // A layer of the lobby above the open menu: the lobby stays the active screen and on view.
    EXPECT_FALSE(rulesOnTop());
    EXPECT_EQ(rules->parent(), active());
    EXPECT_GT(active()->getChildIndex(rules), active()->getChildIndex(bar()->homeMenu().get()));
    EXPECT_TRUE(bar()->homeMenu()->open);
    const auto keys = GameType::getGameRules("SCOPA");
    ASSERT_EQ(rules->rules().size(), std::min<size_t>(6, keys.size()));
    for (size_t i = 0; i < rules->rules().size(); ++i) {
        EXPECT_EQ(rules->rules()[i]->currentLabel(), "no_icon");
        EXPECT_NE(ruleText(rules->rules()[i]).find(ResourceBundle::get(keys[i])), std::string::npos);
    }
    // Rules told in words take 50 less before the items.
    const bool land = Screen::isLandscape();
    const double gap = rules->rules().size() > 3 ? (land ? 390 : 450) : (land ? 200 : 250);
    EXPECT_DOUBLE_EQ(itemsTop(*rules), RulesClips::barHeight(land) + gap - 50);
    // The menu lets go of its rules once they close: watch them without keeping them.
    std::weak_ptr<pf::DisplayObject> shown = bar()->homeMenu()->gameRulesScreen;
    ASSERT_TRUE(tapAt(rules->panel()->getChildByName("back"), 300));
    EXPECT_TRUE(shown.expired() || !shown.lock()->stage());
    // Opened again, the back key closes the rules first and leaves the menu open over the lobby.
    Screen* lobby = active();
    ASSERT_TRUE(tapAt(bar()->homeMenu()->row("gameMenuModernGameRules"), 300));
    rules = lobbyRules();
    ASSERT_TRUE(rules && rules->stage());
    shown = bar()->homeMenu()->gameRulesScreen;
    host.pressKey(pf::Keyboard::BACK);
    run(300);
    EXPECT_TRUE(shown.expired() || !shown.lock()->stage());
    EXPECT_EQ(active(), lobby);
    ASSERT_TRUE(bar()->homeMenu());
    EXPECT_TRUE(bar()->homeMenu()->open);
    ASSERT_GT(GameType::getGameRules("BURACOFECHADOSEMTRINCAMANO").size(), 6u);
    auto seven = std::make_shared<GameRulesScreen>("buracofechadosemtrincamano");
    active()->addScreen(seven, true);
    EXPECT_EQ(seven->rules().size(), 6u);
    EXPECT_EQ(seven->panel()->currentLabel(), "rules6");
    seven->onClose();
}

TEST_F(GameRulesRoadTest, OnATallPortraitScreenTheBackdropIsTallerAndOnTheDesignHeightItIsNot) {
    signInAs("ana", "segredo", "ana@mail.com");
    for (const int height : {1137, 1400}) {
        SCOPED_TRACE(height);
        host.resize(640, height);
        StageMetrics::initW = 640;
        StageMetrics::initH = height;
        StageMetrics::stageWidth = 640;
        StageMetrics::stageHeight = height;
        DesignSpace::setLandscape(false);
        auto rules = std::make_shared<GameRulesScreen>("buraco");
        active()->addScreen(rules, true);
        ASSERT_EQ(Screen::isPortraitUltraWide(), height > 1137);
        EXPECT_DOUBLE_EQ(rules->panel()->getChildByName("sc")->height(), height > 1137 ? 1386 : 1040);
        rules->onClose();
        run(300);
    }
    orientation(false);
}

TEST_F(GameRulesRoadTest, TheRummyGamesRulesShowASignOfTheirOwnAndTheirWholeDescription) {
    signInAs("ana", "segredo", "ana@mail.com");
    // In the language whose descriptions run longest ("Every player for himself").
    struct BackToPortuguese {
        ~BackToPortuguese() { ResourceBundle::setUserPreferredLocale("português"); }
    } restore;
    ResourceBundle::setUserPreferredLocale("english");
    for (const char* game : {"SCALA40", "CACHETA", "PIFPAF", "CHINCHON", "GINRUMMY", "CONQUIAN"}) {
        SCOPED_TRACE(game);
        const auto keys = GameType::getGameRules(game);
        ASSERT_FALSE(keys.empty());
        // Every rule of these games has its drawn sign, none the plain card of a rule without one.
        for (const auto& key : keys) {
            pf::MovieClip clip;
            clip.setTotalFrames(1);
            EXPECT_TRUE(RuleIconArt::draw(clip, 1, key, 0x1F5FA8)) << key;
        }
        auto rules = std::make_shared<GameRulesScreen>(game);
        active()->addScreen(rules, true);
        ASSERT_EQ(rules->rules().size(), keys.size());
        for (const auto& rule : rules->rules()) {
            auto text = std::dynamic_pointer_cast<pf::TextField>(rule->getChildByName("lightDesc"));
            ASSERT_TRUE(text);
            EXPECT_LE(text->textWidth(), text->width()) << text->text();
            EXPECT_LE(text->maxScrollV(), 1) << text->text();
            EXPECT_GE(text->height() + 1, text->textHeight()) << text->text();
        }
        rules->onClose();
    }
}

TEST_F(GameRulesRoadTest, TheTutorialIsOfferedOutsideTournamentsAndFromTheLobbyAsksOnlyOnceItsCoinsWerePaid) {
    ASSERT_TRUE(GameType::gameHasTutorial("BURACO"));
    auto* rules = openFromLobby("buraco", "TORNEIO");
    ASSERT_TRUE(rules);
    EXPECT_FALSE(rules->tutorialItem()) << "no tutorial in a tournament room";
    rules->onClose();
    run(300);
    bar()->closeAllMenus();
    run(300);
    active()->close();
    run(300);
    Register::getInstance().setValue("tutorialBURACOcoins", true);
    openList("buraco", "GALERA");
    ASSERT_TRUE(tapAt(bar()->top->getChildByName("menu"), 500));
    ASSERT_TRUE(tapAt(bar()->homeMenu()->row("gameMenuModernGameRules"), 300));
    rules = lobbyRules();
    ASSERT_TRUE(rules && rules->tutorialItem());
    ASSERT_TRUE(tapAt(rules->tutorialItem(), 300));
    auto ask = rules->tutorialDialog();
    ASSERT_TRUE(ask);
    EXPECT_EQ(textOf(ask, "texto"), ResourceBundle::get("tutorialMessageNoCoins"));
    ASSERT_TRUE(tapAt(ask->element("back"), 300));
    EXPECT_FALSE(ask->stage());
    EXPECT_TRUE(rules->stage()) << "closing the question keeps the rules";
}

}  // namespace

}  // namespace zt::test
