#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "app/AppStart.h"
#include "extension/AdvertsExtension.h"
#include "extension/ExtensionManager.h"
#include "game/DIVUUser.h"
#include "game/GameFactory.h"
#include "game/GameType.h"
#include "game/WebRequest.h"
#include "graphics/account/LoginScreen.h"
#include "graphics/account/TermsDialog.h"
#include "graphics/lobby/GameChoiceScreen.h"
#include "graphics/lobby/GuidedTutorial.h"
#include "graphics/lobby/RoomChoiceScreen.h"
#include "graphics/matchend/cosmetics/StoreScreenAvailableItems.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/Screen.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/shell/Entry.h"
#include "graphics/shell/MainApp.h"
#include "graphics/shell/ShellConnection.h"
#include "graphics/util/ExternalMovieClipsLoader.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "platform/host/HeadlessHost.h"
#include "platform/native/AgeRangeKit.h"
#include "platform/native/AppUpdateKit.h"
#include "platform/native/LaunchLinks.h"
#include "savegame/SaveGame.h"
#include "savegame/SimpleWorker.h"
#include "support/HttpServer.h"
#include "support/ScrollIntoView.h"
#include "support/SeededBuracoBots.h"
#include "support/TapWhereHit.h"
#include "support/TrainingSetup.h"
#include "support/WorkerReplies.h"
#include "utils/RemoteConfigFirebase.h"

namespace zt::test {

/// The whole app on a headless stage and the manual clock, against the fake
/// game server and a loopback site.
class AppTest : public ShellTest {
  protected:
    SeededDeals seededDeals;
    SeededBuracoBots seededBots;
    HttpServer site;
    pf::HeadlessHost host;

    static void dispatch(const pf::DisplayObjectPtr& o, const std::string& type) {
        ASSERT_TRUE(o);
        pf::MouseEvent e(type);
        o->dispatchEvent(e);
    }
    /// A finger on a card that does not move: the card is picked up.
    static void tapCard(const pf::DisplayObjectPtr& card) {
        dispatch(card, pf::MouseEvent::MOUSE_DOWN);
        dispatch(card, pf::MouseEvent::MOUSE_UP);
    }

    AppTest() {
        SaveGame::reset();
        Entry::resetFacts();
        // As in a fresh process: no seams of an earlier test's app answer before this one's are set.
        ScreenHooks::reset();
        AdvertsExtension::resetClassState();
        Screen::resetSharedState();
        // The asset movies load anew, as after a fresh start: a table never finds an earlier test's;
        // nor does the game choice an earlier run's order of games.
        ExternalMovieClipsLoader::reset();
        GameType::resetRunState();
        ShellConnection::offlineMode = false;
        // No launch of an earlier test's app, nor its age answer, reaches this one.
        pf::LaunchLinks::reset();
        pf::AgeRangeKit::reset();
        pf::AppUpdateKit::reset();
        LoginScreen::loggedIn = false;
        LoginScreen::facebookID.clear();
        TermsDialog::termAcceptedNow = false;
        StoreScreenAvailableItems::runRefreshOffset = 0;
        Entry::commandLineServer = std::make_pair(std::string("127.0.0.1"), server.port());
        ResourceBundle::getConfig()->mergeOverrides(
            pf::Map({{"site_url_prod", site.base() + "/"}, {"register_sign_key", "abcdefghijklmno"}}));
        ml.loop.setFrameRate(30);
        server.answer("MobileLoginHandler.checkAppVersion", pf::Value(true));
        server.answer("MobileLoginHandler.getBoughtItems", pf::Value(pf::Map::make()));
        server.answer("MobileLoginHandler.getUserCoins", pf::Value(1000));
        // The bots' searches on the background worker answer before the clock moves on, as on a fast
        // device: the same answer at the same clock time on every run.
        ml.loop.setBetweenTurns([this] { awaitWorkerOrFail(); });
    }
    ~AppTest() override {
        stopApp();
        ml.loop.setBetweenTurns(nullptr);
    }

    /// The app ends as the executable ends it: screens, services and connection in the app's own
    /// order, while the loop still runs, so that nothing is left for the static destructors.
    void stopApp() {
        AppStart::shutDown();
        LoginScreen::clearInstance();
        SaveGame::reset();
        GameFactory::currentGame.reset();
        if (main_ && main_->parent()) main_->parent()->removeChild(main_.get());
        main_.reset();
        Screen::resetSharedState();
        ExternalMovieClipsLoader::reset();
        GameType::resetRunState();
        WebRequest::cancelAll();
        // The services' wrappers live on this test's loop and stand-ins: none outlives the test.
        ExtensionManager::reset();
        AdvertsExtension::resetClassState();
        Entry::resetFacts();
        ShellConnection::offlineMode = false;
        pf::LaunchLinks::reset();
        pf::AgeRangeKit::reset();
        pf::AppUpdateKit::reset();
    }

    /// Starts the app on the stage.
    void start() {
        AppStart::start(host.stage(), [this](const std::shared_ptr<MainApp>& m) { main_ = m; });
    }
    /// Moves the clock on in frames, letting real I/O (the server, the site) through.
    void run(int64_t ms) {
        for (int64_t t = 0; t < ms; t += 33) {
            advance(33);
            ml.loop.pumpIo(0);
            awaitWorkerOrFail();
        }
    }
    /// Runs until the condition holds or the clock moved maxMs.
    bool runUntil(const std::function<bool()>& done, int64_t maxMs = 60000) {
        for (int64_t t = 0; t < maxMs; t += 33) {
            if (done()) return true;
            advance(33);
            ml.loop.pumpIo(1);
            awaitWorkerOrFail();
        }
        return done();
    }
    void awaitWorkerOrFail() {
        if (workerStuck_ || awaitWorker(ml.loop)) return;
        workerStuck_ = true;  // told once; the test goes on without waiting
        ADD_FAILURE() << "the background worker did not answer";
    }
    bool workerStuck_ = false;
    /// After a whole match through the app: its bots searched on the real background worker (calls
    /// were sent there since `workerCallsBefore`, SimpleWorker::lastCallId) and no ERROR line was logged.
    void expectBotsOnWorkerAndNoError(int workerCallsBefore) {
        EXPECT_TRUE(SimpleWorker::workerRunning()) << "the background worker never ran";
        EXPECT_GT(SimpleWorker::lastCallId(), workerCallsBefore) << "no search was sent to the worker";
        for (const auto& line : errorLines()) ADD_FAILURE() << line;
    }
    /// The ERROR lines the app logged so far: a whole match played through the app logs none but
    /// those of calls skipped for want of a connection (offline, every call the lobby makes).
    std::vector<std::string> errorLines() const {
        std::vector<std::string> out;
        for (const auto& l : console)
            if (l.find("[ERROR]") != std::string::npos && l.find(">> not connected! Skip send ") == std::string::npos)
                out.push_back(l);
        return out;
    }
    Entry* entry() const { return Entry::getInstance(); }
    Screen* active() const { return entry() ? entry()->getActiveScreen() : nullptr; }
    bool lobbyShown() const {
        Screen* a = active();
        return a && a->is(ScreenKind::GameChoice) && !Entry::splashOnScreen;
    }
    /// A record of a user as the server sends it.
    static std::shared_ptr<DIVUUser> record(const std::string& id, const std::string& alias,
                                            const std::string& password, const std::string& email) {
        auto u = std::make_shared<DIVUUser>(id, alias, password, email);
        u->coins = 1500;
        return u;
    }
    /// An account kept on the device from an earlier run: the app signs in with it by itself.
    static void storeAccount(const std::string& alias, const std::string& password) {
        auto& store = Register::getInstance();
        store.setValue("lastLogin", alias);
        store.setValue("lastPassword", password);
        store.setValue("nonGuestAlreadyUsed", true);
    }
    /// Answers sign-ins: the password of the alias signs in, anything else is refused.
    void acceptLogin(const std::string& alias, const std::string& password,
                     const std::string& email = "a@b.com") {
        server.onCall("MobileLoginHandler.login", [this, alias, password, email](const ReceivedCall& c) {
            if (c.args.size() >= 2 && c.args[0].toText() == alias && c.args[1].toText() == password)
                server.call("DIVULoginListener.onLoginOk", {pf::Value(record("77", alias, password, email))});
            else
                server.call("DIVULoginListener.onLoginErrorCode", {pf::Value(""), pf::Value("invalidLogin")});
            return std::optional<pf::Value>();
        });
    }
    /// Every text shown on the stage, in display order.
    std::vector<std::string> textsOnStage() const {
        std::vector<std::string> out;
        std::function<void(const pf::DisplayObjectContainer&)> walk =
            [&](const pf::DisplayObjectContainer& c) {
                for (const auto& ch : c.children()) {
                    if (!ch->visible()) continue;
                    if (auto tf = std::dynamic_pointer_cast<pf::TextField>(ch)) out.push_back(tf->text());
                    if (auto cc = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(ch)) walk(*cc);
                }
            };
        walk(const_cast<pf::HeadlessHost&>(host).stage());
        return out;
    }
    bool stageShows(const std::string& text) const {
        auto all = textsOnStage();
        return std::find(all.begin(), all.end(), text) != all.end();
    }

    /// The road of a user who has seen the room tutorial, from the app's start to a game's training
    /// table by taps: sign-in by the stored account, the game choice, the game's tile, its rooms,
    /// the training room, then the bots' level ("easy", "medium", "hard") and play. `table` is the
    /// table once its game has begun. `setUp`, when given, runs on the opened table before the level
    /// is chosen (a game's own set-up dialog); an empty level chooses none (a match that starts by
    /// itself, as a guided first match).
    template <class Table>
    void tapIntoTrainingTable(const std::string& game, const std::string& level, Table*& table,
                              const std::function<void(Table&)>& setUp = {}) {
        table = nullptr;
        RoomChoiceScreen* rooms = nullptr;
        tapIntoRooms(game, rooms);
        if (::testing::Test::HasFatalFailure()) return;
        showTrainingSetup(game);
        auto training = rooms->content->getChildByName("treinoButton");
        ASSERT_TRUE(training);
        ASSERT_TRUE(host.tapObject(*training));
        ASSERT_TRUE(runUntil([&] { return active() && active()->isGameTable(); }, 10000));
        auto* opened = dynamic_cast<Table*>(active());
        ASSERT_TRUE(opened);
        if (setUp) {
            setUp(*opened);
            if (::testing::Test::HasFatalFailure()) return;
        }
        if (!level.empty()) {
            std::shared_ptr<pf::DisplayObject> dialog;
            ASSERT_TRUE(runUntil(
                [&] {
                    // Scopa's engine names its level dialog "BotDialog".
                    dialog = opened->guiLayer->getChildByName("BotDificultyDialog");
                    if (!dialog) dialog = opened->guiLayer->getChildByName("BotDialog");
                    return dialog != nullptr;
                },
                5000));
            auto levels = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(dialog);
            ASSERT_TRUE(levels);
            for (const std::string& button : {level, std::string("playButton")}) {
                auto b = levels->getChildByName(button);
                ASSERT_TRUE(b) << button;
                // As a user would, wait for whatever lies over the button (a banner that shows until
                // its load takes it away) to go.
                ASSERT_TRUE(runUntil([&] { return takesTouchesAtCentre(b); }, 5000)) << button;
                ASSERT_TRUE(host.tapObject(*b)) << button;
                run(100);
            }
        }
        ASSERT_TRUE(runUntil([&] { return opened->hasGameBegan(); }, 10000));
        table = opened;
    }

    /// Whether the stage's hit test at the object's centre finds it (or a part of it).
    bool takesTouchesAtCentre(const pf::DisplayObjectPtr& o) {
        if (!o || !o->stage()) return false;
        const pf::Rectangle b = o->getBounds(o->root());
        for (auto* hit = host.stage().input().hitTarget(b.x + b.width / 2, b.y + b.height / 2); hit;
             hit = hit->parent())
            if (hit == o.get()) return true;
        return false;
    }

    /// Whether the road to the rooms waits in the game choice until the asset movies are in, as a
    /// user who sits down after the first seconds finds them (the table's emoji button among them).
    bool awaitAssetMovies = false;
    /// The road of a user who has seen the room tutorial, from the app's start to a game's rooms by
    /// taps: sign-in by the stored account, the game choice and the game's tile.
    void tapIntoRooms(const std::string& game, RoomChoiceScreen*& rooms,
                      const std::vector<std::string>& roomTypes = {"TREINO", "RANKEADAPRO", "GALERA"}) {
        rooms = nullptr;
        acceptLogin("ana", "segredo");
        storeAccount("ana", "segredo");
        // The room buttons are the top of the screen.
        Register::getInstance().setValue(GuidedTutorial::DONE_KEY, true);
        auto offered = pf::List::make();
        for (const auto& room : roomTypes) offered->push_back(pf::Value(room));
        server.answer("MobileLoginHandler.getAvaibleRooms", pf::Value(offered));
        start();
        ASSERT_TRUE(runUntil([&] { return DIVUUser::isLogged() && lobbyShown(); }, 40000));
        if (awaitAssetMovies) {
            ASSERT_TRUE(runUntil(
                [] { return ExternalMovieClipsLoader::isLoaded(ExternalMovieClipsLoader::EMOJIS); }, 20000));
        }
        ASSERT_NO_FATAL_FAILURE(tapGameTile(game));
        rooms = dynamic_cast<RoomChoiceScreen*>(active());
        ASSERT_TRUE(rooms);
        ASSERT_TRUE(runUntil([&] { return !rooms->drawnRooms.empty(); }, 3000));
    }

    /// From the game choice on screen, a tap on the game's tile (scrolled into view) to the screen of
    /// that kind it opens.
    void tapGameTile(const std::string& game, ScreenKind kind = ScreenKind::RoomChoice) {
        auto* lobby = dynamic_cast<GameChoiceScreen*>(active());
        ASSERT_TRUE(lobby && lobby->panelContent());
        auto tile = lobby->panelContent()->getChildByName(game);
        ASSERT_TRUE(tile) << game;
        scrollIntoView(*tile);
        ASSERT_TRUE(host.tapObject(*tile));
        ASSERT_TRUE(runUntil([&] { return active() && active()->is(kind); }, 3000))
            << (active() ? active()->typeName() : "none");
    }

    /// The same road on to a server room's table list by the room's button ("galeraButton"); the server
    /// then opens a table when the user sits down.
    void tapIntoServerRoom(const std::string& game, const std::string& roomButton) {
        RoomChoiceScreen* rooms = nullptr;
        // The rooms the server offers for a game of its own tables.
        tapIntoRooms(game, rooms, {"TREINO", "RANKEADAPRO", "TORNEIO", "GALERA"});
        if (::testing::Test::HasFatalFailure()) return;
        auto room = rooms->content->getChildByName(roomButton);
        ASSERT_TRUE(room) << roomButton;
        ASSERT_TRUE(host.tapObject(*room));
        ASSERT_TRUE(runUntil([&] { return active() && active() != rooms; }, 3000)) << "the room's table list";
    }

    /// What the user sees: the object on the stage with itself and every holder shown.
    static bool shownOnStage(const pf::DisplayObjectPtr& o) {
        if (!o || !o->stage()) return false;
        for (const pf::DisplayObject* p = o.get(); p; p = p->parent())
            if (!p->visible()) return false;
        return true;
    }

    /// Taps the object where the stage shows it (support/TapWhereHit.h).
    bool tapWhereHit(const pf::DisplayObjectPtr& o) { return zt::test::tapWhereHit(host, o); }

    /// The end-of-match screen's buttons tapped in turn (a won match shows its coins after the first)
    /// until the table's next training set-up opens; false when it does not within maxMs.
    template <class Table>
    bool tapThroughEndScreen(Table& table, int64_t maxMs = 30000) {
        auto end = table.matchEnd().finalScreen;
        if (!end) return false;
        return runUntil(
            [&] {
                if (table.guiLayer->getChildByName("BotDificultyDialog")) return true;
                auto footer =
                    std::dynamic_pointer_cast<pf::DisplayObjectContainer>(end->getChildByName("footer"));
                auto b = footer ? footer->getChildByName("button1") : nullptr;
                if (shownOnStage(b)) {
                    host.tapObject(*b);
                    run(1500);
                }
                return false;
            },
            maxMs);
    }

    /// The user leaves the training table (which saves its match), then comes back through the room
    /// choice's training button and the saved-game dialog's load: the table that opens, or null (with
    /// the failure told) when the way back breaks.
    template <class Table>
    Table* leaveAndLoadTraining(Table& table, const std::string& gameType) {
        table.onExit();
        if (!runUntil([&] { return active() && active()->is(ScreenKind::RoomChoice); }, 10000) ||
            !SaveGame::hasGameSaved(gameType)) {
            ADD_FAILURE() << "leaving the table saved no " << gameType << " match";
            return nullptr;
        }
        run(1000);
        auto* rooms = dynamic_cast<RoomChoiceScreen*>(active());
        auto training = rooms ? rooms->content->getChildByName("treinoButton") : nullptr;
        if (!training || !host.tapObject(*training) ||
            !runUntil([&] { return rooms->saveDialog != nullptr; }, 3000)) {
            ADD_FAILURE() << "the saved-game dialog did not open";
            return nullptr;
        }
        auto load = rooms->saveDialog->element("loadButton");
        if (load && load->visible())
            host.tapObject(*load);
        else
            rooms->playWithBotsLoad();
        if (!runUntil([&] { return active() && active()->isGameTable(); }, 10000)) {
            ADD_FAILURE() << "the saved match did not open";
            return nullptr;
        }
        return dynamic_cast<Table*>(active());
    }

    /// A finger pressed on the object's middle moves up by `rise` in `steps` moves of 33 ms and lets go
    /// there.
    void dragUp(const pf::DisplayObject& object, double rise, int steps) {
        const auto from = pf::HeadlessHost::centerOf(object);
        host.pointerDown(from.x, from.y);
        for (int i = 1; i <= steps; ++i) {
            host.pointerMove(from.x, from.y - rise * i / steps);
            run(33);
        }
        host.pointerUp(from.x, from.y - rise);
    }

    /// Drags a scrolling list by its middle until the object stands wholly on the screen, its middle
    /// in sight.
    void scrollIntoView(const pf::DisplayObject& object) {
        zt::test::scrollIntoView(
            host.stage(), object, [this](int64_t ms) { advance(ms); }, [this](int64_t ms) { run(ms); });
    }

    std::shared_ptr<MainApp> main_;
};

}  // namespace zt::test
