#include <gtest/gtest.h>

#include "LobbyFixture.h"
#include "graphics/lobby/GameSearchScreen.h"
#include "graphics/lobby/LobbyTablesHooks.h"

namespace {

using namespace zt;
using pf::Value;

class GameSearchTest : public test::LobbyTest {
  protected:
    ~GameSearchTest() override { LobbyTablesHooks::reset(); }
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
    screen->showSearchResults(screen->familyTrucoList, "Truco", "familyTruco");
    ASSERT_TRUE(screen->isShowingSearchResults);
    EXPECT_EQ(screen->drawn, (std::vector<std::string>{"truco", "trucomineiro"}));
    auto area = screen->background->getChild<pf::Sprite>("scrollArea");
    auto row = std::dynamic_pointer_cast<pf::Sprite>(area->getChildByName("dragContent"))
                   ->getChildByName("game_truco");
    ASSERT_TRUE(row);
    tap(row);
    run(100);
    EXPECT_EQ(opened, "truco");
    EXPECT_EQ(LobbySelection::selectedGameType.value_or(""), "truco");
    EXPECT_TRUE(screen->deleted);
}

}  // namespace
