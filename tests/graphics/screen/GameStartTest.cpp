/*
 * Drives a screen's playWithBots, restartGame and the server's own table-opening call, and checks
 * which table is made, where it lands in the screen tree and what the server hears. The fixture
 * registers table factories that record their arguments in made and their tables in tables, and
 * its screen hooks read and write the fixture's members, so a test steers a start by setting
 * offline, adShown or the selected game beforehand. An advert is played by parking the rest of the
 * start in pendingAd until something runs it. Tests that look at server calls connect before they
 * start the game.
 */
#include <set>

#include "ScreenFixture.h"
#include "connection/DIVUSharedController.h"
#include "game/GameFactory.h"
#include "game/GameType.h"
#include "graphics/screen/DialogKit.h"
#include "graphics/screen/RewardVideoButton.h"
#include "support/FakeGameServer.h"

using namespace zt;
using pf::Value;
using zt::test::ScreenTest;

namespace {

/// A table screen as the factory makes it.
class TableScreen : public zt::test::RecordingScreen, public GameFactory::Table {
  public:
    TableScreen(std::string name, std::vector<std::string>& log, ScreenKind kind)
        : RecordingScreen(std::move(name), log, kind, true) {}
    // Answering false keeps the instance id away from the table: the last test has the server send
    // 7 and still finds instance at 0.
    bool hasEndpoint() const override { return false; }
    void setServerInstanceId(int64_t id) override { instance = id; }
    int64_t instance = 0;
};

class GameStartTest : public ScreenTest {
  protected:
    void SetUp() override {
        // The tables as the games register them, each making a recording screen.
        const std::vector<std::pair<std::string, std::function<bool(const std::string&)>>> games = {
            {"TrucoGameScreen", GameType::isTrucoFamily},
            {"BuracoGameScreen", GameType::isBuracoFamily},
            {"SolitaireGameScreen", [](const std::string& g) { return g == GameType::SOLITAIRE; }},
            {"DominoGameScreen", GameType::isDominoFamily},
        };
        for (const auto& [screen, plays] : games) {
            // A lambda cannot capture a structured binding before C++20, and the factory outlives
            // this loop, so it takes its own copy of the name.
            const std::string name = screen;
            GameRegistration game;
            game.screen = name;
            // A game type that none of the four predicates accepts gets no factory here, so no
            // table can be made for it.
            for (const auto& k : GameType::ALL())
                if (plays(k)) game.keys.push_back(k);
            game.makeTable = [this, name](const GameFactory::TableArgs& a) {
                // Arguments and table are appended in the same call, so made[i] describes
                // tables[i].
                made.push_back(a);
                auto t = std::make_shared<TableScreen>(
                    name, calls, name == "SolitaireGameScreen" ? ScreenKind::Solitaire : ScreenKind::Other);
                tables.push_back(t);
                return t;
            };
            GameFactory::registerGame(std::move(game));
        }
        // Starting from the current hooks keeps those not replaced below. The same pattern lets a
        // single test add its own on top of these.
        auto h = ScreenHooks::hooks();
        // The lookup is case-sensitive, so "truco" and "TRUCO" are separate entries of the set.
        h.hasOfflineMode = [this](const std::string& g) { return offline.count(g) > 0; };
        h.newRoomChoiceScreen = [this](const std::string& g) -> ScreenPtr {
            rooms = make("Rooms-" + g, ScreenKind::RoomChoice);
            return rooms;
        };
        h.setSelectedRoom = [this](Screen&, const std::string& room) { selectedRoom = room; };
        // The return value alone tells the start whether an advert came up; nothing is displayed.
        h.showAdInterestitial = [this](bool) { return adShown; };
        h.interestialOnCloseCallBack = [this](std::function<void()> cb) { pendingAd = std::move(cb); };
        h.isCloseCallbackPending = [this] { return bool(pendingAd); };
        h.onCloseInterestial = [this] {
            // The callback is taken out and the member cleared before the call, so
            // isCloseCallbackPending already answers false while the table opens. The explicit
            // null is needed because a moved-from std::function has no specified state.
            auto cb = std::move(pendingAd);
            pendingAd = nullptr;
            if (cb) cb();
        };
        h.startWorker = [this] { ++workers; };
        ScreenHooks::set(h);
        home = make("Home", ScreenKind::GameChoice);
        root->addScreen(home);
    }
    void TearDown() override {
        // The registered factories capture this fixture. Left in place, a later start would write
        // into a destroyed object.
        GameFactory::clearGames();
        DIVUSharedController::destroyInstance();
    }
    void connect() {
        DIVUSharedController::initInstance();
        auto* c = DIVUSharedController::getInstance();
        c->connect("127.0.0.1", server.port());
        // A failed assertion returns from this helper only; the calling test goes on unconnected.
        ASSERT_TRUE(pumpUntil([&] { return c->isConnected(); }));
    }
    // The setting is necessary but not enough: with adShown false the start still goes straight to
    // the table.
    void enableInterstitials() {
        ResourceBundle::getConfig()->mergeOverrides(
            pf::Map{{"SHOW_INTERSTITIAL_BEFORE_ENTER_TABLE", "true"}});
    }

    // Games in this set start locally. One that is not, such as poker, is asked of the server
    // instead.
    std::set<std::string> offline{"truco", "buraco", "solitaire", "domino", "TRUCO", "BURACO", "SOLITAIRE"};
    std::vector<GameFactory::TableArgs> made;
    std::vector<std::shared_ptr<TableScreen>> tables;
    std::shared_ptr<zt::test::RecordingScreen> home, rooms;
    std::string selectedRoom;
    bool adShown = false;
    std::function<void()> pendingAd;
    int workers = 0;
    zt::test::FakeGameServer server;
};

// With no game selected and no connection, the start falls back to BURACO in the TREINO room and
// to a local user, whose alias doubles as the table's player id.
TEST_F(GameStartTest, WithoutAChosenGameABuracoGameStartsAgainstBots) {
    home->playWithBots();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].gameType, "BURACO");
    EXPECT_EQ(made[0].roomType, "TREINO");
    EXPECT_TRUE(made[0].autoBot);
    EXPECT_EQ(DIVUUser::getInstance()->id, "-1");  // the local user
    EXPECT_EQ(DIVUUser::getInstance()->alias, "Jogador");
    EXPECT_EQ(made[0].playerId, "Jogador");
}

// Pins the chain home, rooms, table: the room screen is made by the hook and put beneath, while
// the table ends up active.
TEST_F(GameStartTest, FromTheHomeScreenTheRoomsOfTheGameComeUnderTheTable) {
    LobbySelection::selectedGameType = "truco";
    home->playWithBots();
    ASSERT_EQ(tables.size(), 1u);
    ASSERT_NE(rooms, nullptr);
    EXPECT_EQ(rooms->parentScreen(), home.get());
    EXPECT_EQ(tables[0]->parentScreen(), rooms.get());
    EXPECT_EQ(root->getActiveScreen(), tables[0].get());
    EXPECT_EQ(selectedRoom, "TREINO");
    EXPECT_EQ(GameFactory::currentGame, tables[0]);
    EXPECT_EQ(home->gs, nullptr);  // the opener forgets the table once it is pushed
}

TEST_F(GameStartTest, SolitaireIsPushedDirectlyWithoutInterstitialOrOfflineRegistration) {
    connect();
    enableInterstitials();
    // Connection, setting and advert are all in place, so the direct push below is due to the game
    // being solitaire.
    adShown = true;
    LobbySelection::selectedGameType = "solitaire";
    home->playWithBots();
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables[0]->parentScreen(), home.get());
    EXPECT_FALSE(pendingAd);
    // The check for no registration would mean nothing while a call could still be under way; the
    // round trip gives earlier ones time to arrive.
    ASSERT_TRUE(server.roundTrip(ml));
    EXPECT_TRUE(server.callsOf("MobileLoginHandler.registerUserPlayingOffline").empty());
    EXPECT_EQ(workers, 0);
    advance(5);
    EXPECT_EQ(workers, 1);  // a worker game
}

TEST_F(GameStartTest, AnOfflineTableIsRegisteredWithTheServer) {
    connect();
    LobbySelection::selectedGameType = "truco";
    home->playWithBots();
    // The call travels over a socket, hence the polling. The game was selected in lower case and
    // is sent in upper case.
    ASSERT_TRUE(
        pumpUntil([&] { return !server.callsOf("MobileLoginHandler.registerUserPlayingOffline").empty(); }));
    EXPECT_EQ(server.callsOf("MobileLoginHandler.registerUserPlayingOffline")[0].args[0].text(), "TRUCO");
}

TEST_F(GameStartTest, AServerTrainingTableWaitsForTheServer) {
    connect();
    LobbySelection::selectedGameType = "poker";
    home->playWithBots();
    // Poker is not in the offline set, so the start sends initRoom, shows the loading and leaves
    // home listening under the class name the server addresses. With no answer, the loading is
    // gone by 45100.
    EXPECT_TRUE(made.empty());
    EXPECT_EQ(home->curClassName, "DIVURoomSystemListener");
    EXPECT_TRUE(Screen::hasSimpleLoading());
    ASSERT_TRUE(pumpUntil([&] { return !server.callsOf("MobileLoginHandler.initRoom").empty(); }));
    auto call = server.callsOf("MobileLoginHandler.initRoom")[0];
    ASSERT_EQ(call.args.size(), 4u);
    EXPECT_EQ(call.args[2].text(), "POKER");
    EXPECT_EQ(call.args[3].text(), "TREINO");
    advance(45100);
    EXPECT_FALSE(Screen::hasSimpleLoading());
}

TEST_F(GameStartTest, WithAnInterstitialTheTableOpensWhenItCloses) {
    enableInterstitials();
    adShown = true;
    LobbySelection::selectedGameType = "truco";
    home->playWithBots();
    EXPECT_TRUE(made.empty());
    ASSERT_TRUE(pendingAd);
    // Asking again while that interstitial is pending starts its game, no second one.
    home->playWithBots();
    // The second start spent the parked callback: one table exists and nothing is left pending.
    EXPECT_EQ(made.size(), 1u);
    EXPECT_FALSE(pendingAd);
    // Without loading, no interstitial.
    rooms->playWithBots(false, false, true);
    // The advert would still have come up, as adShown stays true; the last argument alone made
    // this start direct.
    EXPECT_EQ(made.size(), 2u);
}

TEST_F(GameStartTest, AnAdvertClosedAfterItsScreenLeftStillOpensTheTable) {
    enableInterstitials();
    adShown = true;
    LobbySelection::selectedGameType = "truco";
    auto other = make("Other");
    home->addScreen(other);
    other->playWithBots();
    ASSERT_TRUE(pendingAd);
    other->close();
    // Cleared before the call, as the hook does it, so the start does not find an advert still
    // pending. The table must open although the screen that asked for it is no longer in the tree.
    auto closeAdvert = std::move(pendingAd);
    pendingAd = nullptr;
    closeAdvert();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(root->getActiveScreen(), tables[0].get());
}

// A restart opens the next table over the rooms, which stay hidden in between: at once, an advert
// shown on the way or not.
TEST_F(GameStartTest, ARestartOpensTheNextTableAtOnceOverTheHiddenRooms) {
    enableInterstitials();
    LobbySelection::selectedGameType = "truco";
    home->playWithBots();
    // An invocable with no methods. Its table is static so that the returned reference stays
    // valid.
    struct System : pf::Invocable {
        const pf::MethodTable& methodTable() const override {
            static const pf::MethodTable t;
            return t;
        }
    };
    for (const bool advert : {false, true}) {
        SCOPED_TRACE(advert ? "with an advert" : "without an advert");
        // Holding the pointer keeps the old table alive, so its deleted flag can be read after the
        // restart. The second pass restarts the table that the first one opened.
        auto before = tables.back();
        const size_t made = tables.size();
        before->setLocalSystem(std::make_shared<System>());
        adShown = advert;
        // Drops what was logged so far, so the loop below sees only the calls of this restart.
        take();
        before->restartGame();
        EXPECT_TRUE(before->deleted);
        EXPECT_FALSE(Screen::isRestartingGame);
        // Even when the advert is shown, the restart does not park its table behind it.
        EXPECT_FALSE(pendingAd);
        ASSERT_EQ(tables.size(), made + 1);
        for (const auto& c : take()) EXPECT_NE(c, "Rooms-truco.reinit");  // the rooms never showed
        EXPECT_EQ(tables.back()->parentScreen(), rooms.get());
        EXPECT_EQ(root->getActiveScreen(), tables.back().get());
    }
}

// The saved game the user watched a video for starts at once when the video button carries the mark;
// the advert service's own mark alone does not skip the interstitial, and the start spends it.
TEST_F(GameStartTest, OnlyTheVideoButtonsLoadGameMarkStartsTheGameWithoutTheInterstitial) {
    // Keeps the visibility and the load-game mark in plain fields, so the test can set the mark
    // and see what the start did to both.
    struct Button : RewardVideoButton {
        bool visible() const override { return shown; }
        void setVisible(bool v) override { shown = v; }
        bool isLoadGameReward() const override { return mark; }
        void setLoadGameReward(bool v) override { mark = v; }
        void checkIfCanShow() override {}
        void closeWatch() override {}
        void moveToTop() override {}
        bool shown = true, mark = false;
    };
    auto button = std::make_shared<Button>();
    Screen::watchVideo = button;
    int serviceMarksTaken = 0;
    auto h = ScreenHooks::hooks();
    h.takeLoadGameVideo = [&] {
        // The service claims a mark whenever asked, so the count tells how often a start asked.
        ++serviceMarksTaken;
        return true;
    };
    ScreenHooks::set(h);
    enableInterstitials();
    adShown = true;
    LobbySelection::selectedGameType = "truco";
    home->playWithBots(true);
    // The service's mark was taken, yet the table still waits for the advert.
    EXPECT_TRUE(made.empty());
    EXPECT_TRUE(pendingAd);
    EXPECT_EQ(serviceMarksTaken, 1);
    // A callback left here would be run by the next start, and its table would hide whether the
    // button's mark had worked.
    pendingAd = nullptr;
    button->mark = true;
    home->playWithBots(true);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_FALSE(pendingAd);
    // The start clears the mark and hides the button, so one watched video pays for one start. The
    // service is asked this time too, hence 2.
    EXPECT_FALSE(button->mark);
    EXPECT_FALSE(button->shown);
    EXPECT_EQ(serviceMarksTaken, 2);
    // The button is held in a static member, which would otherwise carry it into the next test.
    Screen::watchVideo.reset();
}

TEST_F(GameStartTest, ATableThatCannotBeMadeIsReportedAndNothingIsPushed) {
    connect();
    captureConsole();
    LobbySelection::selectedGameType = "sketch";
    // Counted as offline, the game takes the local way and fails at the factory; otherwise the
    // start would go to the server as poker does.
    offline.insert("sketch");
    // The banner is put up before the start to show that a failed one does not take it down.
    home->showGameOrientationBanner();
    ASSERT_TRUE(Screen::hasLoadingBanner());
    home->playWithBots();
    EXPECT_TRUE(made.empty());
    EXPECT_EQ(root->getActiveScreen(), home.get());
    // No table follows: the banner waits for its own time-out.
    EXPECT_TRUE(Screen::hasLoadingBanner());
    advance(45000);
    EXPECT_FALSE(Screen::hasLoadingBanner());
    EXPECT_TRUE(consoleHas("Uncaught Error"));
    // The failure is also reported to the server, with true as its first argument.
    ASSERT_TRUE(pumpUntil([&] { return !server.callsOf("MobileLoginHandler.closeCurrentGame").empty(); }));
    EXPECT_TRUE(server.callsOf("MobileLoginHandler.closeCurrentGame")[0].args[0].asBool());
}

TEST_F(GameStartTest, APortraitGameTurnsTheAppAndRemakesTheInterstitial) {
    int remade = 0;
    auto h = ScreenHooks::hooks();
    // Both spellings are accepted, since the selected game is in lower case and table arguments
    // are in upper case.
    h.isPortraitGameEnabled = [](const std::string& g) { return g == "DOMINO" || g == "domino"; };
    h.recreateInterstitial = [&] { ++remade; };
    ScreenHooks::set(h);
    LobbySelection::selectedGameType = "domino";
    home->playWithBots(false, false, true);
    EXPECT_FALSE(Screen::isLandscape());
    EXPECT_EQ(host.stage().stageWidth(), 640);
    EXPECT_EQ(remade, 1);
    LobbySelection::selectedGameType = "truco";
    // The app is put back into landscape by hand, stage size included, so that truco finds the
    // orientation it needs and the count stays at 1.
    DesignSpace::setLandscape(true);
    host.resize(1137, 640);
    home->playWithBots(false, false, true);
    EXPECT_EQ(remade, 1);  // landscape to landscape leaves it alone
}

TEST_F(GameStartTest, TheServerOpensATableOnTheListeningScreen) {
    connect();
    home->createShared();
    // The server's call is addressed by this name, so it must be set before the call arrives for
    // home to receive it.
    home->curClassName = "DIVURoomSystemListener";
    LobbySelection::selectedRoomType = "GALERA";
    server.call("DIVURoomSystemListener.showGameUserInterface",
                {"TRUCO", "ana", Value::null(), false, false, 7});
    ASSERT_TRUE(pumpUntil([&] { return !tables.empty(); }));
    // The server's arguments carry no room type; the table takes it from the lobby's selection.
    EXPECT_EQ(made[0].roomType, "GALERA");
    EXPECT_EQ(tables[0]->instance, 0);  // tables without an endpoint take no instance id
    EXPECT_EQ(root->getActiveScreen(), tables[0].get());
}

}  // namespace
