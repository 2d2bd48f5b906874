#include <gtest/gtest.h>

#include "../AppFixture.h"
#include "graphics/account/SavedAccounts.h"
#include "graphics/lobby/GuidedTutorial.h"
#include "graphics/lobby/RoomChoiceScreen.h"
#include "graphics/menu/TopMenu.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/shell/MainApp.h"
#include "graphics/table/GameScreen.h"
#include "platform/display/MouseEvent.h"
#include "savegame/SaveGame.h"
#include "support/TrainingSetup.h"
#include "utils/ScreenServices.h"

namespace {

using pf::Value;
using zt::DIVUUser;
using zt::Entry;
using zt::Register;

class AppRoadTest : public zt::test::AppTest {
  protected:
    /// The active screen's top bar shows the signed-in user's picture and balance, no enter button.
    bool barShowsSignedIn() {
        auto* a = active();
        auto bar = a ? std::dynamic_pointer_cast<zt::TopMenu>(a->getTopMenu()) : nullptr;
        if (!bar || !bar->top) return false;
        auto shown = [&](const char* name) {
            auto c = bar->top->getChildByName(name);
            return c && c->visible();
        };
        return shown("perfil") && shown("credits") && !shown("enter");
    }
};

TEST_F(AppRoadTest, ANewUserReachesTheGameChoiceAsAGuest) {
    server.onCall("MobileLoginHandler.registerGoogleGamesGuestUser", [](const zt::test::ReceivedCall&) {
        auto u = record("501", "guest501", "g-secret", "x501@guest.example.com");
        u->newUser = true;
        return std::optional<Value>(Value(u));
    });
    acceptLogin("guest501", "g-secret", "x501@guest.example.com");
    start();
    ASSERT_TRUE(runUntil([&] { return DIVUUser::isLogged(); }, 40000));
    EXPECT_TRUE(DIVUUser::isLoggedAsGuestUser());
    ASSERT_TRUE(runUntil([&] { return lobbyShown(); }));
    // The platform sign-in stand-in signs in twice (its sign-in and token events); one registration serves
    // both.
    EXPECT_GE(server.callsOf("MobileLoginHandler.registerGoogleGamesGuestUser").size(), 1u);
    auto logins = server.callsOf("MobileLoginHandler.login");
    ASSERT_GE(logins.size(), 1u);
    EXPECT_EQ(logins[0].args[0].text(), "guest501");
    EXPECT_EQ(Register::getInstance().getString("lastLogin"), "guest501");
    EXPECT_EQ(zt::SavedAccounts::slot(1)->alias, "guest501");
    EXPECT_TRUE(zt::SavedAccounts::slot(1)->guest);
    EXPECT_FALSE(Register::getInstance().hasKey("nonGuestAlreadyUsed"));
    EXPECT_FALSE(Entry::offlineMode);
    EXPECT_TRUE(barShowsSignedIn());
}

TEST_F(AppRoadTest, AStoredAccountSignsInAutomatically) {
    auto& store = Register::getInstance();
    store.setValue("lastLogin", "ana");
    store.setValue("lastPassword", "segredo");
    store.setValue("nonGuestAlreadyUsed", true);
    acceptLogin("ana", "segredo");
    start();
    ASSERT_TRUE(runUntil([&] { return DIVUUser::isLogged(); }, 40000));
    EXPECT_EQ(DIVUUser::getInstance()->alias, "ana");
    ASSERT_TRUE(runUntil([&] { return lobbyShown(); }));
    EXPECT_TRUE(server.callsOf("MobileLoginHandler.registerGoogleGamesGuestUser").empty());
    EXPECT_TRUE(barShowsSignedIn());
    EXPECT_TRUE(zt::LoginScreen::loggedIn);
}

TEST_F(AppRoadTest, AWrongPasswordShowsTheInvalidLoginError) {
    auto& store = Register::getInstance();
    store.setValue("lastLogin", "ana");
    store.setValue("lastPassword", "wrong");
    store.setValue("nonGuestAlreadyUsed", true);
    acceptLogin("ana", "segredo");
    start();
    auto login = [] { return zt::LoginScreen::getInstance(false); };
    ASSERT_TRUE(runUntil(
        [&] { return login() && login()->errorOverlay() && login()->errorOverlay()->visible(); }, 40000));
    EXPECT_EQ(login()->errorOverlay()->currentFrameLabel(), "invalidLogin_landscape");
    EXPECT_FALSE(store.hasKey("lastLogin"));
    EXPECT_FALSE(store.hasKey("lastPassword"));
    EXPECT_FALSE(zt::LoginScreen::loggedIn);
    EXPECT_FALSE(DIVUUser::isLogged());
}

TEST_F(AppRoadTest, AWrongProtocolVersionShowsMandatoryUpdate) {
    server.setVersionAnswer(zt::test::FakeGameServer::VersionAnswer::Refuse);
    start();
    const std::string text = zt::ResourceBundle::get("mandatoryUpdate");
    ASSERT_TRUE(runUntil([&] { return stageShows(text); }, 40000));
    EXPECT_TRUE(Entry::splashOnScreen);  // frozen under the notice
    EXPECT_FALSE(Entry::offlineMode);
}

TEST_F(AppRoadTest, WithNoServerTheAppEndsInOfflineMode) {
    server.stop();
    start();
    ASSERT_TRUE(runUntil([&] { return Entry::offlineMode && lobbyShown(); }, 40000));
    auto* lobby = dynamic_cast<zt::GameChoiceScreen*>(active());
    ASSERT_TRUE(lobby);
    for (const auto& g : lobby->shownGames()) EXPECT_TRUE(Entry::hasOfflineMode(g)) << g;
    EXPECT_FALSE(lobby->shownGames().empty());
    ASSERT_TRUE(zt::Screen::topBarStatus);
    EXPECT_TRUE(zt::Screen::topBarStatus->stage());
}

// The attempts made while a game against the bots runs count: the question waits for the table to go
// and comes at the end of the countdown that follows.
TEST_F(AppRoadTest, AnOfflineUserBackFromALongGameAgainstTheBotsIsAskedWhetherToGoOnReconnecting) {
    // A user who has played before: the game opens its rooms.
    Register::getInstance().setValue("oldUser", true);
    Register::getInstance().setValue(zt::GuidedTutorial::DONE_KEY, true);
    server.stop();
    start();
    ASSERT_TRUE(runUntil([&] { return Entry::offlineMode && lobbyShown(); }, 40000));
    ASSERT_NO_FATAL_FAILURE(tapGameTile("truco"));
    auto* rooms = dynamic_cast<zt::RoomChoiceScreen*>(active());
    ASSERT_TRUE(rooms && runUntil([&] { return !rooms->drawnRooms.empty(); }, 3000));
    zt::test::showTrainingSetup("truco");
    ASSERT_TRUE(host.tapObject(*rooms->content->getChildByName("treinoButton")));
    ASSERT_TRUE(runUntil([&] { return active() && active()->isGameTable(); }, 10000));
    auto* table = dynamic_cast<zt::GameScreen*>(active());
    std::shared_ptr<pf::DisplayObject> dialog;
    ASSERT_TRUE(runUntil(
        [&] { return (dialog = table->guiLayer->getChildByName("BotDificultyDialog")) != nullptr; }, 5000));
    zt::test::playTrainingLevel(dialog, "easy");
    ASSERT_TRUE(runUntil([&] { return table->hasGameBegan(); }, 10000));
    // Twenty minutes at the table, longer than the forty attempts before the question (drawn at a
    // few frames a second, which the countdown does not mind).
    const std::string question = zt::ResourceBundle::get("errorReconnecting");
    ml.loop.setFrameRate(2);
    for (int s = 0; s < 1200 && !stageShows(question); ++s) advance(1000);
    ml.loop.setFrameRate(30);
    EXPECT_FALSE(stageShows(question));
    table->onExit();
    ASSERT_TRUE(runUntil([&] { return active() && !active()->isGameTable(); }, 10000));
    EXPECT_TRUE(runUntil([&] { return stageShows(question); }, 60000));
}

TEST_F(AppRoadTest, ADroppedConnectionComesBackAndTheLobbyIsBuiltAgain) {
    auto& store = Register::getInstance();
    store.setValue("lastLogin", "ana");
    store.setValue("lastPassword", "segredo");
    store.setValue("nonGuestAlreadyUsed", true);
    acceptLogin("ana", "segredo");
    start();
    ASSERT_TRUE(runUntil([&] { return DIVUUser::isLogged() && lobbyShown(); }, 40000));
    const std::string banner = zt::ResourceBundle::get("reconnectingMsg") + " 1";
    server.dropClient();
    ASSERT_TRUE(runUntil([&] { return stageShows(banner); }, 5000));
    EXPECT_TRUE(store.getBoolean("disconected"));
    // Offline three seconds after the drop, with a reconnection at once; the sign-in follows.
    ASSERT_TRUE(runUntil([&] { return Entry::offlineMode; }, 4000));
    ASSERT_TRUE(runUntil([&] { return !Entry::offlineMode && DIVUUser::isLogged() && lobbyShown(); }, 20000));
    EXPECT_EQ(server.clientsAccepted(), 2);
    EXPECT_EQ(server.callsOf("MobileLoginHandler.login").size(), 2u);
}

TEST_F(AppRoadTest, ChoosingAGameWithATableOpensItsTrainingTable) {
    server.answer(
        "MobileLoginHandler.getAvaibleRooms",
        Value(pf::List::make({Value("TREINO"), Value("RANKEADAPRO"), Value("TORNEIO"), Value("GALERA")})));
    acceptLogin("ana", "segredo");
    auto& store = Register::getInstance();
    store.setValue("lastLogin", "ana");
    store.setValue("lastPassword", "segredo");
    store.setValue("nonGuestAlreadyUsed", true);
    start();
    ASSERT_TRUE(runUntil([&] { return DIVUUser::isLogged() && lobbyShown(); }, 40000));
    auto* lobby = dynamic_cast<zt::GameChoiceScreen*>(active());
    ASSERT_TRUE(lobby && lobby->panelContent());
    auto tile = lobby->panelContent()->getChildByName("truco");
    ASSERT_TRUE(tile);
    pf::MouseEvent tap(pf::MouseEvent::CLICK);
    tile->dispatchEvent(tap);
    // The game's rooms, then its training room.
    ASSERT_TRUE(runUntil([&] { return active() && active()->is(zt::ScreenKind::RoomChoice); }, 3000));
    auto* rooms = dynamic_cast<zt::RoomChoiceScreen*>(active());
    ASSERT_TRUE(runUntil([&] { return !rooms->drawnRooms.empty(); }, 3000));
    pf::MouseEvent training(pf::MouseEvent::CLICK);
    zt::test::showTrainingSetup("truco");
    rooms->content->getChildByName("treinoButton")->dispatchEvent(training);
    ASSERT_TRUE(runUntil([&] { return active() && active()->isGameTable(); }, 10000));
    auto* table = dynamic_cast<zt::GameScreen*>(active());
    ASSERT_TRUE(table);
    EXPECT_EQ(table->typeName(), "TrucoGameScreen");
    EXPECT_EQ(table->getRoomType(), "TREINO");
    // What the shell tells the server of where the user is (a purchase at the table, for one).
    EXPECT_EQ(Entry::getCurrentRoom(), std::optional<std::string>("TREINO"));
    EXPECT_FALSE(table->hasEndpoint());
    EXPECT_EQ(zt::GameFactory::currentGame.get(), static_cast<zt::GameFactory::Table*>(table));
    // The table's own engine seats the user and asks for the bots' level.
    ASSERT_TRUE(table->localSystem);
    ASSERT_TRUE(runUntil([&] { return table->getNick("SOUTH") == "ana"; }, 5000));
    std::shared_ptr<pf::DisplayObject> dialog;
    ASSERT_TRUE(runUntil(
        [&] { return (dialog = table->guiLayer->getChildByName("BotDificultyDialog")) != nullptr; }, 5000));
    zt::test::playTrainingLevel(dialog, "easy");
    // The bots take their seats and the first deal begins.
    ASSERT_TRUE(runUntil([&] { return table->isBoardFull() && table->hasGameBegan(); }, 10000));
    for (const char* seat : {"WEST", "NORTH", "EAST"})
        EXPECT_NE(table->getNick(seat).find("bot-"), std::string::npos);
}

TEST_F(AppRoadTest, ATrainingMatchLeftMidwayGoesOnAfterTheAppIsStartedAgain) {
    server.answer(
        "MobileLoginHandler.getAvaibleRooms",
        Value(pf::List::make({Value("TREINO"), Value("RANKEADAPRO"), Value("TORNEIO"), Value("GALERA")})));
    acceptLogin("ana", "segredo");
    auto& store = Register::getInstance();
    store.setValue("lastLogin", "ana");
    store.setValue("lastPassword", "segredo");
    store.setValue("nonGuestAlreadyUsed", true);
    // A player who has seen the room tutorial: the back key leaves the room choice at once.
    store.setValue("guided_tutorial", true);
    auto openTruco = [&] {
        auto* lobby = dynamic_cast<zt::GameChoiceScreen*>(active());
        pf::MouseEvent tap(pf::MouseEvent::CLICK);
        lobby->panelContent()->getChildByName("truco")->dispatchEvent(tap);
        EXPECT_TRUE(runUntil([&] { return active() && active()->is(zt::ScreenKind::RoomChoice); }, 3000));
        auto* rooms = dynamic_cast<zt::RoomChoiceScreen*>(active());
        EXPECT_TRUE(runUntil([&] { return !rooms->drawnRooms.empty(); }, 3000));
        pf::MouseEvent training(pf::MouseEvent::CLICK);
        zt::test::showTrainingSetup("truco");
        rooms->content->getChildByName("treinoButton")->dispatchEvent(training);
        // A saved match is offered first: it goes on from its save (for a user without the pass once a
        // video paid, which reaches the room choice through the same call).
        if (auto dialog = rooms->saveDialog) {
            auto load = dialog->element("loadButton");
            pf::MouseEvent tapLoad(pf::MouseEvent::CLICK);
            if (load->visible())
                load->dispatchEvent(tapLoad);
            else
                rooms->playWithBotsLoad();
        }
        EXPECT_TRUE(runUntil([&] { return active() && active()->isGameTable(); }, 10000));
        return dynamic_cast<zt::GameScreen*>(active());
    };
    start();
    ASSERT_TRUE(runUntil([&] { return DIVUUser::isLogged() && lobbyShown(); }, 40000));
    auto* table = openTruco();
    ASSERT_TRUE(table);
    std::shared_ptr<pf::DisplayObject> dialog;
    ASSERT_TRUE(runUntil(
        [&] { return (dialog = table->guiLayer->getChildByName("BotDificultyDialog")) != nullptr; }, 5000));
    zt::test::playTrainingLevel(dialog, "medium");
    ASSERT_TRUE(runUntil([&] { return table->isBoardFull() && table->hasGameBegan(); }, 10000));
    const std::string west = table->getNick("WEST");
    ASSERT_FALSE(west.empty());
    run(3000);
    // Leaving the training table saves the match.
    table->onExit();
    ASSERT_TRUE(runUntil([&] { return active() && active()->is(zt::ScreenKind::RoomChoice); }, 10000));
    active()->goBack();
    ASSERT_TRUE(runUntil([&] { return lobbyShown(); }, 10000));
    EXPECT_TRUE(zt::SaveGame::hasGameSaved("TRUCO"));

    // The app ends and starts again, from its store.
    zt::LoginScreen::clearInstance();
    main_->parent()->removeChild(main_.get());
    main_.reset();
    zt::Screen::resetSharedState();
    zt::SaveGame::saveFiles();
    zt::SaveGame::reset();
    Entry::resetFacts();
    Entry::commandLineServer = std::make_pair(std::string("127.0.0.1"), server.port());
    Register::resetInstance();
    start();
    ASSERT_TRUE(runUntil([&] { return DIVUUser::isLogged() && lobbyShown(); }, 40000));
    table = openTruco();
    ASSERT_TRUE(table);
    // The same match goes on: the same bots, begun, without asking the level again.
    ASSERT_TRUE(runUntil([&] { return table->hasGameBegan(); }, 5000));
    EXPECT_EQ(table->getNick("WEST"), west);
    EXPECT_FALSE(table->guiLayer->getChildByName("BotDificultyDialog"));
}

TEST_F(AppRoadTest, ChoosingBuracoOrTrancaOpensItsTrainingTable) {
    server.answer(
        "MobileLoginHandler.getAvaibleRooms",
        Value(pf::List::make({Value("TREINO"), Value("RANKEADAPRO"), Value("TORNEIO"), Value("GALERA")})));
    acceptLogin("ana", "segredo");
    auto& store = Register::getInstance();
    store.setValue("lastLogin", "ana");
    store.setValue("lastPassword", "segredo");
    store.setValue("nonGuestAlreadyUsed", true);
    // A player who has seen the room tutorial: the back key leaves the room choice at once.
    store.setValue("guided_tutorial", true);
    start();
    ASSERT_TRUE(runUntil([&] { return DIVUUser::isLogged() && lobbyShown(); }, 40000));
    for (const char* game : {"buraco", "tranca"}) {
        auto* lobby = dynamic_cast<zt::GameChoiceScreen*>(active());
        ASSERT_TRUE(lobby && lobby->panelContent()) << game;
        auto tile = lobby->panelContent()->getChildByName(game);
        ASSERT_TRUE(tile) << game;
        pf::MouseEvent tap(pf::MouseEvent::CLICK);
        tile->dispatchEvent(tap);
        // The game's rooms, then its training room.
        ASSERT_TRUE(runUntil([&] { return active() && active()->is(zt::ScreenKind::RoomChoice); }, 3000))
            << game;
        auto* rooms = dynamic_cast<zt::RoomChoiceScreen*>(active());
        ASSERT_TRUE(runUntil([&] { return !rooms->drawnRooms.empty(); }, 3000)) << game;
        pf::MouseEvent training(pf::MouseEvent::CLICK);
        zt::test::showTrainingSetup(game);
        rooms->content->getChildByName("treinoButton")->dispatchEvent(training);
        ASSERT_TRUE(runUntil([&] { return active() && active()->isGameTable(); }, 10000)) << game;
        auto* table = dynamic_cast<zt::GameScreen*>(active());
        ASSERT_TRUE(table) << game;
        EXPECT_EQ(table->typeName(), "BuracoGameScreen") << game;
        EXPECT_EQ(table->getRoomType(), "TREINO") << game;
        EXPECT_FALSE(table->hasEndpoint()) << game;
        ASSERT_TRUE(table->localSystem) << game;
        // The engine asks for the bots' level; once chosen, the bots sit down.
        std::shared_ptr<pf::DisplayObject> dialog;
        ASSERT_TRUE(runUntil(
            [&] { return (dialog = table->guiLayer->getChildByName("BotDificultyDialog")) != nullptr; },
            5000))
            << game;
        zt::test::playTrainingLevel(dialog, "easy");
        ASSERT_TRUE(runUntil([&] { return table->getNick("SOUTH") == "ana" && table->isBoardFull(); }, 10000))
            << game;
        // Leaving the table goes back to the game's rooms, and from there to the game choice.
        table->close(false);
        ASSERT_TRUE(runUntil([&] { return active() && active()->is(zt::ScreenKind::RoomChoice); }, 10000))
            << game;
        active()->goBack();
        ASSERT_TRUE(runUntil([&] { return lobbyShown(); }, 10000)) << game;
    }
}

// A sign-in made from the avatar editor opened over a training table: the user takes the table's seat.
TEST_F(AppRoadTest, ASignInFromTheAvatarEditorOverATableSeatsTheUserThere) {
    zt::GameScreen* table = nullptr;
    tapIntoTrainingTable("truco", "easy", table);
    ASSERT_TRUE(table);
    auto editor = zt::ScreenHooks::hooks().newAvatarMakerScreen();
    if (!editor) GTEST_SKIP() << "no avatar editor in this build";
    table->addScreen(editor);
    run(300);
    ASSERT_TRUE(active() && active()->is(zt::ScreenKind::AvatarMaker));
    server.call("DIVULoginListener.onLoginOk", {Value(record("88", "bia", "pw2", "bia@b.com"))});
    ASSERT_TRUE(
        runUntil([&] { return DIVUUser::isLogged() && DIVUUser::getInstance()->alias == "bia"; }, 3000));
    run(500);
    EXPECT_EQ(table->getNick("SOUTH"), "bia");
}

// A resized stage at a table: the screen is fitted, the banner starts again, then the table lays
// its clip out for the new size.
TEST_F(AppRoadTest, AResizeAtATableRestartsTheBannerBeforeTheTableLaysItselfOut) {
    zt::GameScreen* table = nullptr;
    tapIntoTrainingTable("sueca", "easy", table);
    ASSERT_TRUE(table);
    run(1000);
    std::vector<std::string> steps;
    auto& services = zt::ScreenServices::hooks();
    auto banner = services.showBannerAd;
    services.showBannerAd = [&steps, banner] {
        steps.push_back("banner");
        if (banner) banner();
    };
    auto h = zt::ScreenHooks::hooks();
    auto layout = h.scaleGameScreen;
    h.scaleGameScreen = [&steps, layout](zt::Screen& s) {
        steps.push_back("layout");
        layout(s);
    };
    zt::ScreenHooks::set(h);
    host.resize(1280, 640);
    run(3500);
    services.showBannerAd = banner;
    EXPECT_EQ(steps, (std::vector<std::string>{"banner", "layout"}));
}

}  // namespace
