#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "LobbyFixture.h"
#include "graphics/lobby/GameChoiceScreen.h"
#include "graphics/lobby/GameSearchScreen.h"
#include "graphics/lobby/LobbyTablesHooks.h"
#include "platform/display/InputManager.h"
#include "platform/display/TextField.h"
#include "support/FakeRemoteConfig.h"
#include "support/NamedInside.h"
#include "utils/RateUtils.h"
#include "utils/SystemLinks.h"

namespace {

using namespace zt;
using pf::Value;

class GameSearchTest : public test::LobbyTest {
  protected:
    ~GameSearchTest() override {
        LobbyTablesHooks::reset();
        RemoteConfigFirebase::reset();
    }
    static pf::DisplayObjectPtr part(const pf::DisplayObjectPtr& in, const std::string& name) {
        auto c = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(in);
        return c ? c->getChildByName(name) : nullptr;
    }
    /// The result row of a game, as the list draws it.
    static pf::DisplayObjectPtr resultRow(GameSearchScreen& s, const std::string& game) {
        return part(part(part(s.background, "scrollArea"), "dragContent"), "game_" + game);
    }
    /// The search's text box, which holds the field.
    static pf::DisplayObjectPtr textBox(GameSearchScreen& s) {
        return part(part(s.background, "gameFilter"), "searchByText");
    }
    /// Keys pressed in the focused field as the window sends them: the letter, then its key's release.
    void typeKeys(const std::string& text) {
        for (char c : text) {
            host.typeText(std::string(1, c));
            host.stage().input().keyUp(static_cast<uint32_t>(std::toupper(static_cast<unsigned char>(c))),
                                       static_cast<uint32_t>(c));
            run(50);
        }
    }
    /// The rows of the results the user sees: drawn, inside the list's window and taking a tap at
    /// their middle, by game key.
    std::vector<std::string> rowsShown(GameSearchScreen& s) {
        std::vector<std::string> out;
        auto area = part(s.background, "scrollArea");
        auto content = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(part(area, "dragContent"));
        if (!area || !content) return out;
        auto window = area->getBounds(area->root());
        if (auto mask = area->mask()) window = window.intersection(mask->getBounds(mask->root()));
        for (const auto& row : content->children()) {
            const auto r = row->getBounds(row->root());
            if (!row->visible() || r.width < 100 || !window.containsRect(r)) continue;
            const auto c = pf::HeadlessHost::centerOf(*row);
            for (auto* hit = host.stage().input().hitTarget(c.x, c.y); hit; hit = hit->parent())
                if (hit == row.get()) {
                    out.push_back(row->name().substr(5));
                    break;
                }
        }
        return out;
    }
};

TEST_F(GameSearchTest, TheTextFilterIgnoresCaseAccentsAndTheFirstBlank) {
    ResourceBundle::getMessages()->mergeOverrides(pf::Map({{"g1", "Buraco Fechado"},
                                                           {"g2", "Dominó Clássico"},
                                                           {"g3", "Truco Paulista Mano"},
                                                           {"g4", "Pão de Açúcar"}}));
    const std::vector<std::string> games = {"g1", "g2", "g3", "g4"};
    struct Case {
        const char* text;
        std::vector<std::string> found;
    };
    const Case cases[] = {
        {"domino", {"g2"}},
        {"DOMINÓ", {"g2"}},
        {"buraco fech", {"g1"}},
        {"paulista mano", {}},
        {"truco pau", {"g3"}},
        {"pão", {"g4"}},
        {"pao", {}},
        {"  ", {"g1", "g2", "g3", "g4"}},
    };
    for (const auto& c : cases) EXPECT_EQ(GameSearchScreen::matching(games, c.text), c.found) << c.text;
}

TEST_F(GameSearchTest, ATileListsItsGamesWithTheirPlayersAndAGameOpensItsLobby) {
    signIn();
    ResourceBundle::getConfig()->mergeOverrides(pf::Map({{"unlocked_games_kelvira", "truco,trucomineiro"}}));
    LobbyTablesHooks::Hooks h;
    h.onlineCount = [](const std::string& g) { return g == "truco" ? 120 : g == "trucomineiro" ? 30 : 0; };
    LobbyTablesHooks::set(h);
    std::string opened;
    auto hooks = ScreenHooks::hooks();
    hooks.createRoomChoiceOrPlayNow = [&](const std::string& g) -> ScreenHooks::ScreenPtr {
        opened = g;
        return std::make_shared<Screen>();
    };
    ScreenHooks::set(hooks);
    auto screen = std::make_shared<GameSearchScreen>();
    active()->addScreen(screen);
    run(100);
    auto tile = screen->background->getChildByName("scrollAreaSearch");
    ASSERT_TRUE(tile);
    EXPECT_TRUE(stageShows(ResourceBundle::get("playersOnline", "150")));
    // The top bar: the screen's title with the search icon, on both pages.
    auto topIcon = [&] {
        auto topo = std::dynamic_pointer_cast<pf::Sprite>(screen->background->getChildByName("topo"));
        auto icon = topo ? topo->getChild<pf::MovieClip>("icon") : nullptr;
        return icon && icon->visible() ? icon->currentFrameLabel() : std::string("<none>");
    };
    EXPECT_EQ(topIcon(), "search");
    screen->showSearchResults(screen->familyTrucoList, "Truco", "familyTruco");
    ASSERT_TRUE(screen->isShowingSearchResults);
    EXPECT_EQ(topIcon(), "search");
    EXPECT_EQ(screen->drawn, (std::vector<std::string>{"truco", "trucomineiro"}));
    auto row = resultRow(*screen, "truco");
    ASSERT_TRUE(row);
    tap(row);
    run(100);
    EXPECT_EQ(opened, "truco");
    EXPECT_EQ(LobbySelection::selectedGameType.value_or(""), "truco");
    EXPECT_TRUE(screen->deleted);
}

// Both ways up: the start page stands on its frame with the big most-played tile, each tile's colour
// and sign on their labels; the results page of a tapped tile on its own, with its header and rows.
TEST_F(GameSearchTest, ThePagesAndTheirPartsStandOnTheirFrames) {
    signIn();
    for (bool land : {true, false}) {
        SCOPED_TRACE(land ? "landscape" : "portrait");
        orientation(land);
        auto screen = std::make_shared<GameSearchScreen>();
        active()->addScreen(screen);
        run(100);
        auto frameOf = [&](const pf::DisplayObjectPtr& o) {
            auto mc = std::dynamic_pointer_cast<pf::MovieClip>(o);
            return mc ? mc->currentFrame() : -1;
        };
        auto labelOf = [&](const pf::DisplayObjectPtr& o) {
            auto mc = std::dynamic_pointer_cast<pf::MovieClip>(o);
            return mc ? mc->currentFrameLabel() : std::string("<none>");
        };
        EXPECT_EQ(screen->background->currentFrame(), land ? 3 : 1);
        EXPECT_EQ(frameOf(part(screen->background, "gameFilter")), 3);
        EXPECT_EQ(frameOf(textBox(*screen)), land ? 2 : 1);
        struct Tile {
            const char* name;
            const char* colour;
            const char* icon;
        };
        const Tile tiles[] = {
            {"mostPlayed", "purple", "mostPlayed"}, {"cardGames", "darkGreen", "cardGames"},
            {"boardGames", "orange", "boardGames"}, {"familyBuraco", "lightGreen", "familyBuraco"},
            {"familyTruco", "red", "familyTruco"},  {"familyDomino", "lightBlue", "familyDomino"},
            {"familyNews", "yellow", "cardGames"}};
        for (const auto& t : tiles) {
            SCOPED_TRACE(t.name);
            auto tile = test::namedInside(*screen->background, t.name);
            ASSERT_TRUE(tile);
            const bool big = std::string(t.name) == "mostPlayed";
            EXPECT_EQ(frameOf(tile), big ? (land ? 4 : 2) : (land ? 3 : 1));
            EXPECT_EQ(labelOf(part(tile, "color")), t.colour);
            auto icon = std::dynamic_pointer_cast<pf::MovieClip>(part(tile, "icon"));
            ASSERT_TRUE(icon);
            EXPECT_EQ(icon->currentFrameLabel(), t.icon);
            EXPECT_GT(icon->getBounds(icon.get()).width, 10);  // the sign is drawn
        }
        auto most = test::namedInside(*screen->background, "mostPlayed");
        auto cards = test::namedInside(*screen->background, "cardGames");
        EXPECT_GT(most->width(), 1.5 * cards->width());
        ASSERT_TRUE(host.tapObject(*most));
        run(300);
        ASSERT_TRUE(screen->isShowingSearchResults);
        EXPECT_EQ(screen->background->currentFrame(), land ? 4 : 2);
        EXPECT_EQ(frameOf(part(screen->background, "gameFilter")), land ? 4 : 2);
        EXPECT_EQ(frameOf(textBox(*screen)), land ? 2 : 1);
        auto header = part(screen->background, "selectedFilter");
        EXPECT_EQ(frameOf(header), land ? 2 : 1);
        EXPECT_EQ(labelOf(part(header, "icon")), "mostPlayed");
        ASSERT_FALSE(screen->drawn.empty());
        auto row = resultRow(*screen, screen->drawn.front());
        EXPECT_EQ(frameOf(row), land ? 3 : 1);
        EXPECT_EQ(std::dynamic_pointer_cast<pf::MovieClip>(row)->getChild<pf::TextField>("title")->text(),
                  ResourceBundle::get(screen->drawn.front()));
        active()->removeScreen(screen.get());
        run(100);
    }
}

// A family game the edition does not hold shows the download icon, and its row opens the store page
// of the all-games edition.
TEST_F(GameSearchTest, AGameTheEditionLacksOffersTheAllGamesEditionsStorePage) {
    signIn();
    const std::string unlocked = ResourceBundle::unlockedGames;
    ResourceBundle::unlockedGames = "truco";
    std::vector<std::string> links;
    SystemLinks::setOpener([&](const std::string& url) {
        links.push_back(url);
        return true;
    });
    auto screen = std::make_shared<GameSearchScreen>();
    active()->addScreen(screen);
    run(100);
    screen->showSearchResults({"truco", "trucomineiro"}, "Truco", "familyTruco");
    auto content = std::dynamic_pointer_cast<pf::Sprite>(
        screen->background->getChild<pf::Sprite>("scrollArea")->getChildByName("dragContent"));
    ASSERT_TRUE(content);
    auto own = std::dynamic_pointer_cast<pf::Sprite>(content->getChildByName("game_truco"));
    auto other = std::dynamic_pointer_cast<pf::Sprite>(content->getChildByName("game_trucomineiro"));
    ASSERT_TRUE(own && other);
    EXPECT_FALSE(own->getChildByName("downloadIcon")->visible());
    EXPECT_TRUE(other->getChildByName("downloadIcon")->visible());
    tap(other);
    run(100);
    SystemLinks::setOpener({});
    ResourceBundle::unlockedGames = unlocked;
    EXPECT_EQ(links, (std::vector<std::string>{RateUtils::storeLink("zentaro")}));
    EXPECT_FALSE(screen->deleted);
}

// With the app's own configuration, every category and family tile lists games the app has, in rows
// that show their names: no tile lists a row for a key the configuration lacks.
TEST_F(GameSearchTest, EveryTileOfTheAppsOwnConfigurationListsGamesTheAppHas) {
    signIn();
    auto all = ResourceBundle::getConfig()->getString("all_games");
    std::set<std::string> known;
    for (std::stringstream in(all); std::getline(in, all, ',');) known.insert(all);
    for (const char* name : {"mostPlayed", "cardGames", "boardGames", "familyBuraco", "familyTruco",
                             "familyDomino", "familyNews"}) {
        SCOPED_TRACE(name);
        auto screen = std::make_shared<GameSearchScreen>();
        active()->addScreen(screen);
        run(100);
        auto tile = test::namedInside(*screen->background, name);
        ASSERT_TRUE(tile);
        ASSERT_TRUE(host.tapObject(*tile));
        run(300);
        ASSERT_TRUE(screen->isShowingSearchResults);
        EXPECT_FALSE(screen->drawn.empty());
        for (const auto& game : screen->drawn) EXPECT_TRUE(known.count(game)) << game;
        EXPECT_FALSE(rowsShown(*screen).empty());
        EXPECT_FALSE(stageShows(ResourceBundle::NO_HAVS));
        active()->removeScreen(screen.get());
        run(100);
    }
}

// The players filter's pills above the results write each word on one line inside the pill, in every
// language (the English "solo" word is the longest).
TEST_F(GameSearchTest, TheFilterPillsWordsStandOnOneLineInsideThePill) {
    signIn();
    for (const char* locale : {"_en_US", "_de_DE", "_pt_BR"}) {
        SCOPED_TRACE(locale);
        ResourceBundle::resetAll();
        ResourceBundle::userPreferredLocale = locale;
        auto screen = std::make_shared<GameSearchScreen>();
        active()->addScreen(screen);
        run(100);
        screen->showSearchResults(screen->familyTrucoList, "Truco", "familyTruco");
        for (const char* name : {"allFilter", "doubleFilter", "singleFilter"}) {
            auto pill =
                std::dynamic_pointer_cast<pf::MovieClip>(part(part(screen->background, "gameFilter"), name));
            ASSERT_TRUE(pill) << name;
            for (int frame : {1, 2}) {
                pill->gotoAndStop(frame);
                auto label = pill->getChild<pf::TextField>("title");
                ASSERT_TRUE(label) << name;
                EXPECT_EQ(label->numLines(), 1) << name << ": " << label->text();
                EXPECT_LE(label->textWidth(), pill->width()) << name << ": " << label->text();
            }
        }
        active()->removeScreen(screen.get());
        run(100);
    }
}

// Offline, from the game choice's search button: a tap on the text box opens every game, and the
// start of a game's shown name typed key by key leaves that game's row in the list, whole in the
// list's window and taking taps; a tap on it opens the game.
TEST_F(GameSearchTest, TheStartOfAGamesShownNameTypedKeyByKeyListsTheGameAndItsRowOpensIt) {
    // The game choice's filter bar, which holds the search button.
    auto remote = test::FakeRemoteConfig::start({{"COUPLES_OR_SOLO_GAME_FILTER_ENABLED", "true"}});
    server.stop();
    start();
    ASSERT_TRUE(runUntil([&] { return Entry::offlineMode && lobbyShown(); }, 40000));
    auto* lobby = dynamic_cast<GameChoiceScreen*>(active());
    ASSERT_TRUE(lobby);
    ASSERT_TRUE(tapWhereHit(part(part(lobby->continuePlayingCard, "gameFilter"), "searchBtn")));
    run(300);
    auto* search = dynamic_cast<GameSearchScreen*>(active());
    ASSERT_TRUE(search);
    ASSERT_TRUE(tapWhereHit(textBox(*search)));
    run(300);
    ASSERT_TRUE(search->isShowingSearchResults);
    EXPECT_FALSE(rowsShown(*search).empty()) << "the list of every game shows no row";
    struct Case {
        const char* typed;
        std::vector<std::string> rows;
    };
    // Each line goes on typing where the one before stopped: every key release draws the list anew.
    const Case cases[] = {
        {"Sca", {"scala40"}},
        {"Scala", {"scala40"}},
        {"Scala 4", {"scala40"}},
        {"Scala 40", {"scala40"}},
    };
    std::string typed;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ASSERT_TRUE(tapWhereHit(textBox(*search)));
        run(100);
        typeKeys(std::string(c.typed).substr(typed.size()));
        typed = c.typed;
        EXPECT_EQ(rowsShown(*search), c.rows);
    }
    // A re-layout keeps the typed text and draws the page's whole list; the next key release filters it.
    search->reinit();
    run(100);
    auto field = std::dynamic_pointer_cast<pf::TextField>(part(textBox(*search), "textToSearch"));
    ASSERT_TRUE(field);
    EXPECT_EQ(field->text(), "Scala 40");
    EXPECT_EQ(search->drawn, search->filteredGamesList);
    EXPECT_GT(search->drawn.size(), 1u);
    ASSERT_TRUE(tapWhereHit(textBox(*search)));
    run(100);
    host.stage().input().keyUp(16, 0);
    run(50);
    EXPECT_EQ(rowsShown(*search), std::vector<std::string>{"scala40"});
    auto row = part(part(part(search->background, "scrollArea"), "dragContent"), "game_scala40");
    ASSERT_TRUE(row && tapWhereHit(row));
    run(1000);
    EXPECT_EQ(LobbySelection::selectedGameType.value_or(""), "scala40");
    EXPECT_NE(dynamic_cast<GameSearchScreen*>(active()), search);
}

}  // namespace
