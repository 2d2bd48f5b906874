/*
 * Tests how a game key leads to a table, and how bots get their nicks and pictures. The fixture
 * registers five screens whose maker builds a FakeTable, and replaces the surrounding services
 * with counters and an event list. A call to createScreen then runs from the key through the maker
 * to currentGame and the "enter_table" event, and the tests read the traces left on the way.
 * Registrations, the current game and the bot switch are static, so each fixture undoes what its
 * tests set.
 */
#include "game/GameFactory.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "../utils/CoreFixture.h"
#include "game/AvatarBotChooser.h"
#include "game/GameType.h"

namespace {

using zt::AvatarBotChooser;
using zt::GameFactory;
using zt::GameType;

struct FakeTable : GameFactory::Table {
    GameFactory::TableArgs args;
    bool endpoint = true;
    // Stays at -1 until an id is handed over, which lets a test tell "never set" from any id it
    // passes.
    int64_t instance = -1;
    bool hasEndpoint() const override { return endpoint; }
    void setServerInstanceId(int64_t id) override { instance = id; }
};

class GameFactoryTest : public zt::test::CoreTest {
  protected:
    std::vector<std::pair<std::string, pf::Map>> events;
    std::string stakeLevel;
    int webViewerCloses = 0, bannersOff = 0, bingoCloses = 0;
    // The table built last, with its concrete type, so tests can read the recorded arguments
    // without casting currentGame.
    std::shared_ptr<FakeTable> last;
    void SetUp() override {
        auto& h = zt::CoreServices::hooks();
        h.trackCustomEvent = [this](const std::string& n, const pf::Map& p) { events.emplace_back(n, p); };
        // Read when the hook is called, not here, so a test can still change stakeLevel after
        // SetUp.
        h.lastRankeadaProLevel = [this] { return stakeLevel; };
        h.closeWebViewer = [this] { ++webViewerCloses; };
        h.switchBannersOff = [this] { ++bannersOff; };
        GameFactory::closeActiveBingoTable = [this] { ++bingoCloses; };
        // The factory knows only the games registered with it; these stand for the app's.
        const std::vector<std::pair<std::string, std::vector<std::string>>> games = {
            {"BuracoGameScreen", {"BURACO"}}, {"TrucoGameScreen", {"TRUCO"}}, {"BingoGameScreen", {"BINGO"}},
            {"ChessGameScreen", {"CHESS"}},   {"DamasGameScreen", {"DAMAS"}},
        };
        for (const auto& [screen, keys] : games) {
            zt::GameRegistration game;
            game.screen = screen;
            game.keys = keys;
            game.makeTable = [this](const GameFactory::TableArgs& a) {
                last = std::make_shared<FakeTable>();
                last->args = a;
                // A table lacks an endpoint only when both conditions hold: the room is "TREINO"
                // and the game is in the offline list.
                last->endpoint = !(a.roomType == "TREINO" && GameType::hasOffline(a.gameType));
                return last;
            };
            GameFactory::registerGame(std::move(game));
        }
    }
    // The makers and the bingo closer capture this fixture, so they are removed before it is
    // destroyed; otherwise a later call would reach a dead object.
    void TearDown() override {
        GameFactory::clearGames();
        GameFactory::closeActiveBingoTable = nullptr;
        GameFactory::currentGame.reset();
        AvatarBotChooser::FORCE_PEOPLE_BOTS = false;
        zt::ResourceBundle::offlineGames.clear();
    }
};

TEST_F(GameFactoryTest, AKeyPlayedByAnotherTableIsRefusedAndASecondRegistrationReplacesTheFirst) {
    zt::GameRegistration other;
    other.screen = "OtherGameScreen";
    // "TRUCO" already belongs to another screen and "SUECA" is free. The refusal is per key: the
    // first stays where it was and the second is accepted.
    other.keys = {"TRUCO", "SUECA"};
    GameFactory::registerGame(other);
    EXPECT_EQ(GameFactory::rowFor("TRUCO")->screen, "TrucoGameScreen");
    EXPECT_EQ(GameFactory::rowFor("SUECA")->screen, "OtherGameScreen");
    // The same screen name registers again, which replaces its row instead of adding one: the new
    // flag and "BELOTE" take effect, and the count below stays at 1.
    other.keys = {"SUECA", "BELOTE"};
    other.takesLoadOffline = false;
    GameFactory::registerGame(other);
    EXPECT_FALSE(GameFactory::rowFor("SUECA")->takesLoadOffline);
    EXPECT_EQ(GameFactory::rowFor("BELOTE")->screen, "OtherGameScreen");
    EXPECT_EQ(std::count_if(GameFactory::tableOfTables().begin(), GameFactory::tableOfTables().end(),
                            [](const GameFactory::Row& r) { return r.screen == "OtherGameScreen"; }),
              1);
    // Lookup is case sensitive, and a key without a row gives a null result rather than an
    // exception.
    EXPECT_FALSE(GameFactory::rowFor("truco"));
    EXPECT_FALSE(GameFactory::hasTable("POKER"));
}

TEST_F(GameFactoryTest, CreatesTheTableAndSendsTheEvent) {
    stakeLevel = "RANKEADAPRO_3";
    // The last two arguments are the offline-load flag and the server instance id; the table is
    // expected to receive both unchanged.
    auto t = GameFactory::createScreen("BURACO", "ana", "RANKEADAPRO", pf::Value("FACEBOOK"), true, 77);
    ASSERT_EQ(t, GameFactory::currentGame);
    EXPECT_EQ(last->args.gameType, "BURACO");
    EXPECT_EQ(last->args.playerId, "ana");
    EXPECT_EQ(last->args.extraArg.text(), "FACEBOOK");
    EXPECT_FALSE(last->args.autoBot);
    EXPECT_TRUE(last->args.loadOffline);
    EXPECT_EQ(last->instance, 77);
    EXPECT_EQ(webViewerCloses, 1);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].first, "enter_table");
    const pf::Map& p = events[0].second;
    EXPECT_EQ(p.get("app_package").text(), zt::AppShell::getAppId());
    EXPECT_EQ(p.get("app_version").text(), zt::AppShell::getAppVersion());
    EXPECT_EQ(p.get("game_type").text(), "BURACO");
    EXPECT_EQ(p.get("room_type").text(), "RANKEADAPRO");
    EXPECT_EQ(p.get("table_level").text(), "RANKEADAPRO_3");
}

TEST_F(GameFactoryTest, TrainingTableWithoutEndpointGetsNoInstanceButStillTheEvent) {
    // The offline list is in lower case but matches the key "TRUCO". In a "TREINO" room the fake
    // then has no endpoint, so the id 9 is not handed over and instance stays at -1.
    zt::ResourceBundle::offlineGames = "truco";
    GameFactory::createScreen("TRUCO", "ana", "TREINO", pf::Value(), false, 9);
    EXPECT_TRUE(last->args.autoBot);
    EXPECT_EQ(last->instance, -1);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_FALSE(events[0].second.contains("table_level"));
    // With no stake level the "table_level" key is left out of the event, not sent as an empty
    // text, even in the room type that carried it above.
    stakeLevel.clear();
    GameFactory::createScreen("TRUCO", "ana", "RANKEADAPRO", pf::Value());
    EXPECT_FALSE(events[1].second.contains("table_level"));
}

TEST_F(GameFactoryTest, BingoClosesTheOpenBingoAndPortraitRuleSwitchesBannersOff) {
    zt::AppShell::Facts f = zt::AppShell::facts();
    // Every game but "CHESS" counts as portrait here. Opening "BINGO" therefore leaves the banners
    // alone and only runs the bingo closer, while "CHESS" switches them off.
    f.isPortraitGameEnabled = [](const std::string& g) { return g != "CHESS"; };
    zt::AppShell::set(f);
    GameFactory::createScreen("BINGO", "ana", "GALERA", pf::Value());
    EXPECT_EQ(bingoCloses, 1);
    EXPECT_EQ(bannersOff, 0);
    GameFactory::createScreen("CHESS", "ana", "GALERA", pf::Value());
    EXPECT_EQ(bannersOff, 1);
}

TEST_F(GameFactoryTest, FailuresLeaveNoCurrentGame) {
    // A table is opened first so that currentGame is set; without it the checks for null below
    // would prove nothing. It also accounts for the one event expected at the end, since no failed
    // attempt sends any.
    GameFactory::createScreen("CHESS", "ana", "GALERA", pf::Value());
    EXPECT_THROW(GameFactory::createScreen("NOSUCHGAME", "ana", "GALERA", pf::Value()), std::runtime_error);
    EXPECT_FALSE(GameFactory::currentGame);
    // Replaces the maker of a registered screen. Its exception must reach the caller, with no
    // half-made table left as the current game.
    GameFactory::registerMaker("DamasGameScreen",
                               [](const GameFactory::TableArgs&) -> std::shared_ptr<GameFactory::Table> {
                                   throw std::runtime_error("constructor failed");
                               });
    EXPECT_THROW(GameFactory::createScreen("DAMAS", "ana", "GALERA", pf::Value()), std::runtime_error);
    EXPECT_FALSE(GameFactory::currentGame);
    // A row without a maker still has its key, so the lookup succeeds and the failure comes at
    // creation, again as a runtime_error.
    GameFactory::registerMaker("DamasGameScreen", nullptr);
    EXPECT_THROW(GameFactory::createScreen("DAMAS", "ana", "GALERA", pf::Value()), std::runtime_error);
    EXPECT_TRUE(events.size() == 1u);
}

class AvatarBotChooserTest : public zt::test::CoreTest {
  protected:
    std::string selected;
    void SetUp() override {
        zt::CoreServices::hooks().selectedGameType = [this] { return selected; };
    }
    void TearDown() override {
        AvatarBotChooser::FORCE_PEOPLE_BOTS = false;
        zt::ResourceBundle::offlineGames.clear();
    }
};

TEST_F(AvatarBotChooserTest, NicksAndAvatars) {
    EXPECT_EQ(AvatarBotChooser::getBotNick(0), "bot-Limpo");
    EXPECT_EQ(AvatarBotChooser::getBotNick(4, true), "conquian_bot-Diego");
    EXPECT_EQ(AvatarBotChooser::getBotNick(22, false, true), "people_bot-JamesLee");
    // Pictures are numbered from 3, so index 0 gives 3, index 8 gives 11 and the last of the 26
    // people bots, index 25, gives 28.
    EXPECT_EQ(AvatarBotChooser::getBotAvatar(0), "avBot3");
    EXPECT_EQ(AvatarBotChooser::getBotAvatar(8), "avBot11");
    EXPECT_EQ(AvatarBotChooser::getBotAvatar(25, false, true), "People-avBot28");
    EXPECT_EQ(AvatarBotChooser::getBotsPeopleLength(), 26);
    EXPECT_EQ(AvatarBotChooser::peopleBots().size(), 26u);
}

TEST_F(AvatarBotChooserTest, AvatarPicturesOfAnyNick) {
    EXPECT_EQ(AvatarBotChooser::getBotAvatarURL("bot_12_3"), "res/avBot9.png");
    EXPECT_EQ(AvatarBotChooser::getBotAvatarURL("x_bot_"), "res/avBot3.png");  // bad fields read as 0
    // A negative field must still give an existing picture number and not one below 3.
    EXPECT_EQ(AvatarBotChooser::getBotAvatarURL("bot_-5_x"), "res/avBot7.png");
    // A named nick is found in its own list and its index gives the picture: Diego is 4, so 4 + 3
    // = 7, and JamesLee is 22, so 22 + 3 = 25. The prefix chooses the list.
    EXPECT_EQ(AvatarBotChooser::getBotAvatarURL("conquian_bot-Diego"), "res/Conquian-avBot7.png");
    EXPECT_EQ(AvatarBotChooser::getBotAvatarURL("people_bot-JamesLee"), "res/People-avBot25.png");
    EXPECT_EQ(AvatarBotChooser::getBotAvatarURL(AvatarBotChooser::getBotNick(6)), "res/avBot9.png");
    // A name that is not in the current list falls back to the first picture.
    std::string italianToaster = "bot-Tostapane";
    EXPECT_EQ(AvatarBotChooser::getBotAvatarURL(italianToaster),
              "res/avBot3.png");  // made in another language
}

TEST_F(AvatarBotChooserTest, ForcedPeopleBotsInOfflineGames) {
    zt::ResourceBundle::offlineGames = "truco";
    selected = "truco";
    // The switch works only while the selected game can be played offline. It turns ordinary bots
    // into people bots, but a request for a conquian bot still wins, and an ordinary nick made
    // earlier gets the people picture of the same index.
    AvatarBotChooser::FORCE_PEOPLE_BOTS = true;
    EXPECT_EQ(AvatarBotChooser::getBotNick(1), "people_bot-OliviaJones");
    EXPECT_EQ(AvatarBotChooser::getBotNick(1, true), "conquian_bot-Laura");
    EXPECT_EQ(AvatarBotChooser::getBotAvatarURL("bot-Limpo"), "res/People-avBot3.png");
    selected = "poker";  // no offline play: ordinary bots
    EXPECT_EQ(AvatarBotChooser::getBotNick(0), "bot-Limpo");
}

}  // namespace
