// The play-now screen's game-mode switch and special-tournament alert.
#include <fstream>

#include <gtest/gtest.h>

#include "RoomsFixture.h"
#include "game/DIVUUser.h"
#include "game/GameType.h"
#include "graphics/lobby/LobbyText.h"
#include "graphics/menu/SideMenuHome.h"
#include "graphics/menu/TopMenu.h"
#include "graphics/rules/RulesOverlay.h"
#include "graphics/util/LobbySelection.h"
#include "platform/display/InteractiveObject.h"
#include "platform/native/AnalyticsKit.h"

namespace {

using zt::PlayNowOverlay;

class PlayNowTest : public zt::test::RoomsTest {
  protected:
    /// The remote configuration as the service sends it.
    void remote(const std::string& json) { std::ofstream(native.file("remoteconfig.json")) << json; }
    PlayNowOverlay* playNow() const { return dynamic_cast<PlayNowOverlay*>(active()); }
    /// Opens the game from the game choice and waits for its play-now screen.
    bool openPlayNow(const std::string& game) {
        auto t = tile(game);
        if (!t) return false;
        tap(t);
        return runUntil([&] { return playNow() != nullptr; }, 3000);
    }
};

TEST_F(PlayNowTest, TheNewLayoutsCarryRoomButtonsWithTheirTitlesAndTheCountLine) {
    remote(
        R"({"SHOW_NEW_PLAYNOW_WITHOUT_RULES_AND_GAMEMODE": "true", "SHOW_CUSTOM_ITEMS_SELECTION": "false"})");
    ASSERT_TRUE(startOffline());
    ASSERT_TRUE(openPlayNow("truco"));
    EXPECT_EQ(playNow()->layoutLabel(), "landscape_basico_ads");
    auto bot = child<pf::MovieClip>(playNow()->clip, "playBotButtonLandscape");
    auto rank = child<pf::MovieClip>(playNow()->clip, "playRankButtonLandscape");
    ASSERT_TRUE(bot && rank);
    EXPECT_FALSE(child(playNow()->clip, "playBot"));
    EXPECT_EQ(bot->currentFrameLabel(), "play_now");
    EXPECT_EQ(rank->currentFrameLabel(), "play_online");
    EXPECT_EQ(textOf(bot, "msg"), zt::LobbyText::upper(zt::ResourceBundle::get("TREINO_NEW_NAME")));
    EXPECT_EQ(textOf(rank, "msg"), zt::LobbyText::upper(zt::ResourceBundle::get("playOnline")));
    // No counts yet: the line reads without a number.
    EXPECT_EQ(textOf(rank, "desc"), zt::LobbyText::lower(zt::ResourceBundle::get("onlinePlayers", "")));
    ASSERT_TRUE(host.tapObject(*bot));
    ASSERT_TRUE(runUntil([&] { return table() != nullptr; }, 10000));
}

class PlayNowLayoutTest : public PlayNowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PlayNowLayoutTest, OnlyThePlainLayoutShowsTheBadgeAndItAsksForNoCountsOfItsOwn) {
    const bool plain = GetParam();
    const auto countsAsked = [&] {
        size_t n = 0;
        for (const auto& c : server.callsOf("MobileLoginHandler.requestUsersOnline"))
            if (!c.args.empty() && c.args[0].isText()) ++n;
        return n;
    };
    remote(plain ? R"({"SHOW_NEW_PLAYNOW_WITHOUT_RULES_AND_GAMEMODE_WITH_OLD_BUTTONS": "false"})"
                 : R"({"SHOW_CUSTOM_ITEMS_SELECTION": "false"})");
    server.answer("MobileLoginHandler.getNotifications",
                  pf::Value(pf::List::make({pf::Value("promo;0x00FF00;app//market;Zentaro")})));
    ASSERT_TRUE(startSignedIn());
    // A new account still sees the play-now screen.
    zt::DIVUUser::getInstance()->newUser = pf::Value(true);
    zt::Register::getInstance().deleteKey("oldUser");
    const size_t before = countsAsked();
    ASSERT_TRUE(openPlayNow("sueca"));
    EXPECT_EQ(playNow()->layoutLabel(), plain ? "landscape_default" : "landscape_basico_old_button_ads");
    runUntil([] { return false; }, 500);
    auto badge = child(playNow()->clip, "notification");
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge->visible(), plain);
    EXPECT_EQ(countsAsked() - before, plain ? 0u : 1u);
    // The menu icon shows the top menu over the layout, whose back button stays as it was; only the
    // plain layout's backdrop takes the menu away again. The layout carries the icon of its orientation.
    EXPECT_FALSE(child(playNow()->clip, zt::Screen::isLandscape() ? "menuPort" : "menuLand"));
    tap(child(playNow()->clip, zt::Screen::isLandscape() ? "menuLand" : "menuPort"));
    ASSERT_TRUE(playNow()->topMenu->visible());
    EXPECT_TRUE(child(playNow()->clip, "back")->visible());
    // The plain layout is tinted with the game's colour; the others show the game's own backdrop.
    if (!plain) {
        auto backdrop = child<pf::MovieClip>(playNow()->clip, "bgGameColor");
        ASSERT_TRUE(backdrop);
        EXPECT_EQ(backdrop->currentFrameLabel(), "SUECA");
        EXPECT_FALSE(child(playNow()->clip, "transColor"));
    }
    tap(child(playNow()->clip, plain ? "transColor" : "bgGameColor"));
    EXPECT_EQ(playNow()->topMenu->visible(), !plain);
    EXPECT_TRUE(child(playNow()->clip, "back")->visible());
}

// The plain layout puts the logo on the screen itself, centred across it; the other layouts in their
// logo box. Offline, either logo stands clear of the status bar under the top bar.
TEST_P(PlayNowLayoutTest, ThePlainLayoutsLogoStandsOnTheScreenAndEveryLogoClearsTheOfflineBar) {
    const bool plain = GetParam();
    remote(plain ? R"({"SHOW_NEW_PLAYNOW_WITHOUT_RULES_AND_GAMEMODE_WITH_OLD_BUTTONS": "false"})"
                 : R"({"SHOW_CUSTOM_ITEMS_SELECTION": "false"})");
    ASSERT_TRUE(startOffline());
    ASSERT_TRUE(openPlayNow("sueca"));
    auto* p = playNow();
    auto box = child<pf::DisplayObjectContainer>(p->clip, "gameLogo");
    ASSERT_TRUE(box);
    pf::DisplayObjectPtr logo;
    if (plain) {
        EXPECT_EQ(box->numChildren(), 0);
        logo = p->getChildByName("defaultGameLogo");
        ASSERT_TRUE(logo);
        const auto b = logo->getBounds(p);
        EXPECT_NEAR(b.x + b.width / 2, (zt::Screen::isLandscape() ? 1137 : 640) / 2.0, 1);
        EXPECT_NEAR(b.height, 160, 1);
        auto io = std::dynamic_pointer_cast<pf::InteractiveObject>(logo);
        ASSERT_TRUE(io);
        EXPECT_FALSE(io->mouseEnabled());
    } else {
        EXPECT_FALSE(p->getChildByName("defaultGameLogo"));
        ASSERT_EQ(box->numChildren(), 1);
        logo = box->getChildAt(0);
    }
    auto bar = zt::Screen::topBarStatus;
    ASSERT_TRUE(bar && bar->parent());
    EXPECT_GE(logo->getBounds(p).y, bar->getBounds(p).y + bar->getBounds(p).height);
}

// The old screen with new buttons takes the plain layout's logo, on the screen itself, clear of its
// buttons.
TEST_F(PlayNowTest, TheOldScreenWithNewButtonsPutsTheLogoOnTheScreen) {
    remote(R"({"SHOW_NEW_PLAYNOW_WITHOUT_RULES_AND_GAMEMODE_WITH_OLD_BUTTONS": "false",
               "SHOW_OLD_PLAYNOW_WITH_NEW_BUTTONS": "true", "SHOW_CUSTOM_ITEMS_SELECTION": "false"})");
    ASSERT_TRUE(startSignedIn());
    zt::DIVUUser::getInstance()->newUser = pf::Value(true);
    zt::Register::getInstance().deleteKey("oldUser");
    ASSERT_TRUE(openPlayNow("sueca"));
    auto* p = playNow();
    EXPECT_EQ(p->layoutLabel(), "landscape_with_new_buttons");
    auto box = child<pf::DisplayObjectContainer>(p->clip, "gameLogo");
    if (box) {
        EXPECT_EQ(box->numChildren(), 0);
    }
    auto logo = p->getChildByName("defaultGameLogo");
    ASSERT_TRUE(logo);
    const auto b = logo->getBounds(p);
    EXPECT_NEAR(b.x + b.width / 2, 1137 / 2.0, 1);
    EXPECT_NEAR(b.height, 160, 1);
    int buttons = 0;
    for (const char* name : {"playBotButtonLandscape", "playRankButtonLandscape"}) {
        SCOPED_TRACE(name);
        auto button = child(p->clip, name);
        if (!button || !button->visible()) continue;
        ++buttons;
        EXPECT_FALSE(logo->getBounds(p).intersects(button->getBounds(p)));
    }
    EXPECT_EQ(buttons, 2);
}

// With the counts hidden the old-style play-online button hides its count line; the cosmetics layout
// shows it all the same. Counts that arrive later refresh the old-style button only.
class PlayNowCountTest : public PlayNowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PlayNowCountTest, OnlyTheOldStyleButtonHidesItsCountAndFollowsLaterCounts) {
    const bool cosmetics = GetParam();
    remote(cosmetics ? R"({"SHOW_ONLINE_USERS": "false"})"
                     : R"({"SHOW_ONLINE_USERS": "false", "SHOW_CUSTOM_ITEMS_SELECTION": "false"})");
    ASSERT_TRUE(startSignedIn());
    zt::DIVUUser::getInstance()->newUser = pf::Value(true);
    zt::Register::getInstance().deleteKey("oldUser");
    const std::string game = cosmetics ? "truco" : "sueca";
    server.call("GameChoiceScreen.setUsersOnline", {pf::Value(pf::Map::make({{game, 120}}))});
    ASSERT_TRUE(runUntil([&] { return zt::GameChoiceScreen::onlineMap != nullptr; }, 3000));
    ASSERT_TRUE(openPlayNow(game));
    ASSERT_EQ(playNow()->isScreenWithStoreEnabled, cosmetics) << playNow()->layoutLabel();
    auto line = [&] {
        auto button = child(playNow()->clip, cosmetics ? "playRankLandscape" : "playRank");
        return child<pf::TextField>(child(button, "online"), "txt");
    };
    const auto reads = [](int n) {
        return zt::LobbyText::lower(zt::ResourceBundle::get("onlinePlayers", std::to_string(n)));
    };
    ASSERT_TRUE(line());
    EXPECT_EQ(line()->text(), reads(120));
    EXPECT_EQ(line()->visible(), cosmetics);
    server.call("GameChoiceScreen.setUsersOnline", {pf::Value(pf::Map::make({{game, 130}}))});
    server.call("RoomChoiceScreen.setUsersOnline", {pf::Value(pf::Map::make({{"treino_" + game, 3}}))});
    ASSERT_TRUE(runUntil([&] { return zt::GameChoiceScreen::onlineMap->get(game, 0).toInt() == 130; }, 3000));
    run(300);
    EXPECT_EQ(line()->text(), reads(cosmetics ? 120 : 130));
}

INSTANTIATE_TEST_SUITE_P(Layouts, PlayNowCountTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "cosmetics" : "oldButtons"; });

// A new language translates the screen and places the logo again: the layout, its chooser and its
// count request are not made again.
TEST_F(PlayNowTest, ALanguageChangeTranslatesAndPlacesTheLogoWithoutRebuildingTheLayout) {
    ASSERT_TRUE(startSignedIn());
    zt::DIVUUser::getInstance()->newUser = pf::Value(true);
    zt::Register::getInstance().deleteKey("oldUser");
    ASSERT_TRUE(openPlayNow("truco"));
    auto* p = playNow();
    const auto chooser = p->customItemsSelection;
    ASSERT_TRUE(chooser);
    const auto asked = [&] {
        size_t n = 0;
        for (const auto& c : server.callsOf("MobileLoginHandler.requestUsersOnline"))
            if (!c.args.empty() && c.args[0].isText()) ++n;
        return n;
    };
    // The screen's own request, sent as it opened.
    ASSERT_TRUE(runUntil([&] { return asked() >= 1; }, 3000));
    run(300);
    const size_t before = asked();
    auto logoBox = child<pf::DisplayObjectContainer>(p->clip, "gameLogo");
    ASSERT_TRUE(logoBox && logoBox->numChildren() == 1);
    const auto oldLogo = logoBox->getChildAt(0);
    p->changedScreenLanguage();
    run(300);
    EXPECT_EQ(playNow(), p);
    EXPECT_EQ(p->customItemsSelection, chooser);
    EXPECT_EQ(asked(), before);
    ASSERT_EQ(logoBox->numChildren(), 1);
    EXPECT_NE(logoBox->getChildAt(0), oldLogo);
}

INSTANTIATE_TEST_SUITE_P(Layouts, PlayNowLayoutTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "plain" : "oldButtons"; });

TEST_F(PlayNowTest, BackOnReturnFromAScreenOfTheHomeMenuClosesTheMenuAndThenLeavesForTheGames) {
    remote(R"({"SHOW_CUSTOM_ITEMS_SELECTION": "false"})");
    ASSERT_TRUE(startSignedIn());
    zt::DIVUUser::getInstance()->newUser = pf::Value(true);
    zt::Register::getInstance().deleteKey("oldUser");
    ASSERT_TRUE(openPlayNow("sueca"));
    tap(child(playNow()->clip, zt::Screen::isLandscape() ? "menuLand" : "menuPort"));
    runUntil([] { return false; }, 400);
    auto& bar = *playNow()->topMenu;
    tap(bar.top->getChildByName("menu"));
    runUntil([] { return false; }, 400);
    auto home = bar.homeMenu();
    ASSERT_TRUE(home && home->open);
    tap(home->row("sideMenuFalatrix"));
    ASSERT_TRUE(runUntil([&] { return active() && active()->typeName() == "FalatrixScreen"; }, 3000));
    active()->goBack();
    ASSERT_TRUE(runUntil([&] { return playNow() != nullptr; }, 3000));
    // The menu is still open over the screen: back closes it, and the next back leaves for the games.
    playNow()->goBack();
    runUntil([] { return false; }, 1000);
    EXPECT_TRUE(playNow());
    EXPECT_FALSE(bar.homeMenu() && bar.homeMenu()->open);
    playNow()->goBack();
    runUntil([] { return false; }, 1000);
    EXPECT_TRUE(lobby());
}

TEST_F(PlayNowTest, TheGameModeSwitchOpensTheOtherModeInTheScreensPlace) {
    // The layout with the switch, not the cosmetics one that card games get by default.
    remote(R"({"SHOW_NEW_PLAYNOW_SCREEN_WITHOUT_RULES_AND_WITH_GAMEMODE": "true",
               "SHOW_CUSTOM_ITEMS_SELECTION": "false"})");
    ASSERT_TRUE(startOffline());
    ASSERT_TRUE(openPlayNow("buraco"));
    ASSERT_TRUE(playNow()->isGameWithAlternativeMode);
    auto mode = child<pf::MovieClip>(playNow()->clip, "gameModeOption");
    ASSERT_TRUE(mode) << playNow()->layoutLabel();
    EXPECT_EQ(playNow()->layoutLabel().rfind("landscape_sem_regras", 0), 0u);
    EXPECT_TRUE(mode->visible());
    EXPECT_EQ(mode->currentFrame(), 1);  // Buraco is played by four
    tap(mode);
    run(100);
    auto* other = playNow();
    ASSERT_TRUE(other);
    EXPECT_EQ(other->gameKey, "buracomano");
    EXPECT_EQ(zt::LobbySelection::selectedGameType.value_or(""), "buracomano");
    // In the first one's place: the game choice is right below.
    ASSERT_TRUE(other->parentScreen());
    EXPECT_TRUE(other->parentScreen()->is(zt::ScreenKind::GameChoice));
    auto sent = pf::AnalyticsKit::instance().events("click_change_game_mode");
    ASSERT_EQ(sent.size(), 1u);
    // Back in pairs: the two-player mode shows the switch's other frame.
    EXPECT_EQ(child<pf::MovieClip>(other->clip, "gameModeOption")->currentFrame(), 2);
}

// The rules box's more-rules button compares the family: Buraco, a team game, shows the six team
// variants first; the side switch shows the five one-against-one variants; a card starts its game.
TEST_F(PlayNowTest, MoreRulesComparesTheFamilysVariantsAndACardStartsOne) {
    remote(R"({"SHOW_NEW_PLAYNOW_WITHOUT_RULES_AND_GAMEMODE_WITH_OLD_BUTTONS": "false",
               "SHOW_PLAYNOW_WITH_GAMEMODE": "true", "SHOW_CUSTOM_ITEMS_SELECTION": "false"})");
    ASSERT_TRUE(startOffline());
    ASSERT_TRUE(openPlayNow("buraco"));
    ASSERT_TRUE(playNow()->isGameWithMiniRules) << playNow()->layoutLabel();
    auto box = child<pf::MovieClip>(playNow()->clip, "rulesBox");
    ASSERT_TRUE(box && box->visible());
    auto more = child<pf::DisplayObject>(box, "moreRules");
    ASSERT_TRUE(more && more->visible());
    const std::string current = zt::GameType::getCurrentGame().value_or("");
    tap(more);
    run(100);
    const auto sent = pf::AnalyticsKit::instance().events("click_open_rules_overlay");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].params.at("game_type"), current);
    EXPECT_EQ(sent[0].params.count("app_package"), 1u);
    EXPECT_EQ(sent[0].params.count("app_version"), 1u);
    std::shared_ptr<zt::RulesOverlay> overlay;
    for (const auto& c : playNow()->children())
        if (auto o = std::dynamic_pointer_cast<zt::RulesOverlay>(c)) overlay = o;
    ASSERT_TRUE(overlay);
    auto shownCards = [&] {
        std::vector<std::string> logos;
        for (int i = 1; i <= 7; ++i)
            if (auto card = overlay->part("gameRules" + std::to_string(i)); card && card->visible())
                logos.push_back(card->name());
        return logos.size();
    };
    EXPECT_FALSE(overlay->showingSolo());
    EXPECT_EQ(overlay->clip()->currentLabel(), "landscape_7_gameTypes");
    EXPECT_EQ(shownCards(), 6u);
    // Buraco has no trio and an open trash; the closed Buraco has both marks the other way.
    auto card1 = overlay->part("gameRules1");
    EXPECT_EQ(child<pf::MovieClip>(card1, "check1")->currentFrame(), 2);  // clean
    EXPECT_EQ(child<pf::MovieClip>(card1, "check2")->currentFrame(), 1);  // trio
    EXPECT_EQ(child<pf::MovieClip>(card1, "check3")->currentFrame(), 2);  // trash open
    tap(child(overlay->part("gameModeOption"), "solo"));
    run(500);
    EXPECT_TRUE(overlay->showingSolo());
    EXPECT_EQ(shownCards(), 5u);
    tap(child(overlay->part("gameRules2"), "goToGameButton"));
    EXPECT_FALSE(overlay->parent()) << "the overlay goes as its game starts";
    EXPECT_EQ(zt::LobbySelection::selectedGameType.value_or(""), "trancamano");
    EXPECT_TRUE(runUntil([&] { return active() && active()->isGameTable(); }, 5000))
        << "a training game of it";
}

TEST_F(PlayNowTest, MoreRulesLeaveTheCatalogueOnItsCurrentGame) {
    remote(R"({"SHOW_NEW_PLAYNOW_WITHOUT_RULES_AND_GAMEMODE_WITH_OLD_BUTTONS": "false",
               "SHOW_PLAYNOW_WITH_GAMEMODE": "true", "SHOW_CUSTOM_ITEMS_SELECTION": "false"})");
    ASSERT_TRUE(startOffline());
    ASSERT_TRUE(openPlayNow("buraco"));
    auto more = child(child(playNow()->clip, "rulesBox"), "moreRules");
    ASSERT_TRUE(more && more->visible());
    // Another game of the family made current meanwhile stays current.
    zt::GameType::setCurrentGame("tranca");
    const std::string current = zt::GameType::getCurrentGame().value_or("");
    ASSERT_TRUE(tapWhereHit(more));
    run(100);
    EXPECT_EQ(zt::GameType::getCurrentGame().value_or(""), current);
    EXPECT_EQ(pf::AnalyticsKit::instance().events("click_open_rules_overlay").at(0).params.at("game_type"), current);
}

// The Tranca edition never offers more rules, though its games have a family to compare.
TEST_F(PlayNowTest, TheTrancaEditionShowsNoMoreRules) {
    remote(R"({"SHOW_NEW_PLAYNOW_WITHOUT_RULES_AND_GAMEMODE_WITH_OLD_BUTTONS": "false",
               "SHOW_PLAYNOW_WITH_GAMEMODE": "true", "SHOW_CUSTOM_ITEMS_SELECTION": "false"})");
    struct TrancaEdition {
        TrancaEdition() {
            zt::Entry::Descriptor d;
            d.id = "br.com.tranca.mobile";
            zt::Entry::setDescriptor(d);
        }
        ~TrancaEdition() { zt::Entry::setDescriptor({}); }
    } edition;
    server.stop();
    start();
    // A visitor's edition opens on its game's play-now screen.
    ASSERT_TRUE(runUntil([&] { return playNow() != nullptr && !zt::Entry::splashOnScreen; }, 40000));
    ASSERT_EQ(playNow()->gameKey, "tranca");
    ASSERT_FALSE(zt::GameType::getSimilarGames("TRANCA").empty());
    auto box = child<pf::MovieClip>(playNow()->clip, "rulesBox");
    ASSERT_TRUE(box && box->visible()) << playNow()->layoutLabel();
    EXPECT_FALSE(child(box, "moreRules")->visible());
}

// The games whose rules are told in words keep their rule cards wordless here: no icon, no text.
TEST_F(PlayNowTest, TheRuleCardsOfAGameWithoutIconsCarryNoWords) {
    remote(R"({"SHOW_NEW_PLAYNOW_WITHOUT_RULES_AND_GAMEMODE_WITH_OLD_BUTTONS": "false",
               "SHOW_PLAYNOW_WITH_GAMEMODE": "true", "SHOW_CUSTOM_ITEMS_SELECTION": "false"})");
    ASSERT_TRUE(startOffline());
    ASSERT_TRUE(openPlayNow("sueca"));
    auto box = child<pf::MovieClip>(playNow()->clip, "rulesBox");
    ASSERT_TRUE(box && box->visible()) << playNow()->layoutLabel();
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        auto icon = child<pf::MovieClip>(box, "regra" + std::to_string(i));
        ASSERT_TRUE(icon && icon->visible());
        EXPECT_EQ(icon->currentFrameLabel(), "no_icon");
        EXPECT_FALSE(child(icon, "darkDesc")->visible());
        EXPECT_EQ(textOf(icon, "lightDesc"), "");
    }
}

// All rooms over a room choice whose guided tutorial is due: the tutorial stands over a panel that
// does not scroll under it.
TEST_F(PlayNowTest, AllRoomsShowTheDueGuidedTutorialOverAStillPanel) {
    ASSERT_TRUE(startOffline());
    ASSERT_TRUE(openPlayNow("buraco"));
    auto link = child(playNow()->clip, "otherRoomLandscape");
    if (!link) link = child(playNow()->clip, "otherRoom");
    ASSERT_TRUE(link && host.tapObject(*link));
    ASSERT_TRUE(runUntil([&] { return rooms() != nullptr; }, 3000));
    run(500);
    ASSERT_TRUE(rooms()->guidedTutorial);
    EXPECT_FALSE(rooms()->scrollEnabled());
    // Closed, it gives the panel back.
    rooms()->goBack();
    EXPECT_FALSE(rooms()->guidedTutorial);
    EXPECT_TRUE(rooms()->scrollEnabled());
}

TEST_F(PlayNowTest, ASpecialTournamentShowsItsAlertWhichLeadsToAllRooms) {
    remote(R"({"GAMES_WITH_SPECIAL_TOURNAMENT": "BURACO,TRUCO"})");
    ASSERT_TRUE(startOffline());
    ASSERT_TRUE(openPlayNow("buraco"));
    auto alert = child<pf::MovieClip>(playNow()->clip, "anniversaryTournamentAlert");
    ASSERT_TRUE(alert);
    EXPECT_TRUE(alert->visible());
    EXPECT_EQ(child<pf::MovieClip>(alert, "title")->currentFrameLabel(), "pt_BR");
    tap(alert);
    run(100);
    EXPECT_TRUE(rooms());
}

TEST_F(PlayNowTest, WithoutASpecialTournamentTheAlertIsHidden) {
    ASSERT_TRUE(startOffline());
    ASSERT_TRUE(openPlayNow("buraco"));
    auto alert = child<pf::MovieClip>(playNow()->clip, "anniversaryTournamentAlert");
    ASSERT_TRUE(alert);
    EXPECT_FALSE(alert->visible());
}

TEST_F(PlayNowTest, AfterTheGameChoicesStepsThePlayNowScreenWalksItsOwnAndStoresTheTutorialAsSeen) {
    remote(R"({"SHOW_TUTORIAL_FIRST_ACCESS": "true", "SHOW_CUSTOM_ITEMS_SELECTION": "false"})");
    ASSERT_TRUE(startOffline());
    ASSERT_TRUE(runUntil([&] { return lobby()->tutorial != nullptr; }, 3000));
    // Choosing a game completes the game choice's steps; the play-now screen goes on from training.
    ASSERT_TRUE(openPlayNow("buraco"));
    auto* p = playNow();
    ASSERT_TRUE(p->tutorial);
    auto& store = zt::Register::getInstance();
    EXPECT_EQ(p->tutorial->currentFrameLabel(), "treino");
    EXPECT_EQ(store.getString("first_access_tutorial_playnow_frame"), "treino");
    EXPECT_EQ(textOf(p->tutorial, "title"), zt::ResourceBundle::get("firstAccessTutorialTitle4"));
    // The offline bar waits for the tutorial.
    EXPECT_FALSE(zt::Screen::topBarStatus && zt::Screen::topBarStatus->parent());
    for (const char* step : {"online", "outrasSalas"}) {
        tap(child(p->tutorial, "bg"));
        ASSERT_EQ(p->tutorial->currentFrameLabel(), step);
        EXPECT_EQ(store.getString("first_access_tutorial_playnow_frame"), step);
    }
    EXPECT_EQ(textOf(p->tutorial, "description"), zt::ResourceBundle::get("firstAccessTutorialDesc6"));
    tap(child(p->tutorial, "bg"));
    EXPECT_FALSE(p->tutorial);
    EXPECT_TRUE(store.getBoolean("first_access_tutorial"));
    EXPECT_TRUE(zt::Screen::topBarStatus && zt::Screen::topBarStatus->parent());
}

TEST_F(PlayNowTest, APlayNowTutorialLeftHalfwayResumesAtItsStep) {
    remote(R"({"SHOW_TUTORIAL_FIRST_ACCESS": "true", "SHOW_CUSTOM_ITEMS_SELECTION": "false"})");
    ASSERT_TRUE(startOffline());
    ASSERT_TRUE(openPlayNow("buraco"));
    ASSERT_TRUE(playNow()->tutorial);
    tap(child(playNow()->tutorial, "bg"));
    ASSERT_EQ(playNow()->tutorial->currentFrameLabel(), "online");
    playNow()->goBack();
    run(100);
    ASSERT_TRUE(lobby());
    if (lobby()->tutorial) lobby()->exitTutorial();
    ASSERT_TRUE(openPlayNow("buraco"));
    ASSERT_TRUE(playNow()->tutorial);
    EXPECT_EQ(playNow()->tutorial->currentFrameLabel(), "online");
    // Its close button ends it for good.
    tap(child(playNow()->tutorial, "exit"));
    EXPECT_FALSE(playNow()->tutorial);
    EXPECT_TRUE(zt::Register::getInstance().getBoolean("first_access_tutorial"));
}

// A screen closed above the play-now screen lays it out again: the tutorial still open is closed
// as its exit closes it, so it is stored as seen and the next visit no longer shows it.
TEST_F(PlayNowTest, ATutorialOpenWhenTheScreenIsLaidOutAgainIsStoredAsSeen) {
    remote(R"({"SHOW_TUTORIAL_FIRST_ACCESS": "true", "SHOW_CUSTOM_ITEMS_SELECTION": "false"})");
    ASSERT_TRUE(startOffline());
    ASSERT_TRUE(openPlayNow("buraco"));
    auto* p = playNow();
    ASSERT_TRUE(p->tutorial);
    auto& store = zt::Register::getInstance();
    EXPECT_FALSE(store.getBoolean("first_access_tutorial"));
    // A screen the app puts over it (the tutorial's veil keeps the user's taps off the screen).
    auto over = std::make_shared<zt::Screen>();
    p->addScreen(over);
    run(100);
    over->close();
    run(100);
    ASSERT_EQ(playNow(), p);
    EXPECT_TRUE(store.getBoolean("first_access_tutorial"));
    p->goBack();
    ASSERT_TRUE(runUntil([&] { return lobby() != nullptr; }, 3000));
    if (lobby()->tutorial) lobby()->exitTutorial();
    ASSERT_TRUE(openPlayNow("buraco"));
    EXPECT_FALSE(playNow()->tutorial);
}

}  // namespace
