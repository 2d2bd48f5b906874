// The app's resident memory around a table, as a user meets it, side by side in one run: at the game
// choice, at an open table, and back at the game choice after leaving it. The whole app runs against
// a game server on loopback, on a manual clock, drawn at every frame: on the headless host, and in a
// window when a display is there (e.g. under xvfb-run). Each road runs in a child process of its
// own, as a fresh start of the app. The counters are in MB: resident memory (`*_MB`) and the bytes
// the program's allocations use (`*_heap_MB`); `table_over_MB` and `left_over_MB` are the open
// table's and the left table's resident memory above the game choice's.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ChildRun.h"
#include "app/AppStart.h"
#include "avatar/Avatar.h"
#include "game/DIVUUser.h"
#include "graphics/cards/Card.h"
#include "graphics/lobby/GameChoiceScreen.h"
#include "graphics/lobby/GuidedTutorial.h"
#include "graphics/lobby/RoomChoiceScreen.h"
#include "graphics/matchend/GameFinalScreen.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/ScreenKind.h"
#include "graphics/shell/Entry.h"
#include "graphics/table/GameScreen.h"
#include "platform/display/Keyboard.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/WindowHost.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Memory.h"
#include "platform/native/AdsKit.h"
#include "platform/native/StageAdPresenter.h"
#include "support/FakeGameServer.h"
#include "support/ScrollIntoView.h"
#include "support/TempDir.h"
#include "support/TrainingSetup.h"
#include "support/WorkerReplies.h"
#include "truco/TrucoGameScreen.h"
#include "utils/Register.h"

using namespace zt;

namespace {

constexpr int kFrameMs = 33;
constexpr double kMB = 1024.0 * 1024.0;

/// What was measured at one point of a road.
struct Figure {
    double residentMb = -1;
    double heapMb = -1;
};

/// The game choice, the open table, and the game choice again after leaving it.
struct Figures {
    Figure gameChoice;
    Figure table;
    Figure left;
};

/// What the user sees: the object on the stage with every holder shown.
bool shownOnStage(const pf::DisplayObjectPtr& o) {
    if (!o || !o->stage()) return false;
    for (const pf::DisplayObject* p = o.get(); p; p = p->parent())
        if (!p->visible()) return false;
    return true;
}

/// The app started as a signed-in user who has seen the room tutorial finds it, on a manual clock
/// against the fake server; the user's taps go through the stage's input as the hosts send them.
class AppRoad {
  public:
    explicit AppRoad(bool window) : clock_(std::make_shared<pf::ManualClock>()), loop_(clock_) {
        loop_.makeCurrent();
        loop_.setFrameRate(30);
        if (window) {
            auto w = std::make_unique<pf::WindowHost>();
            if (w->open({.title = "ZT Games", .width = 1137, .height = 640})) {
                // As the executable shows the stand-in's adverts in a window: panels on the stage.
                pf::AdsKit::instance().setPresenter(std::make_shared<pf::StageAdPresenter>(w->stagePtr()));
                host_ = std::move(w);
            }
        } else {
            auto h = std::make_unique<pf::HeadlessHost>();
            // Drawn at every frame, as the window host draws.
            loop_.addFrameListener([h = h.get()] { h->renderFrame(); });
            host_ = std::move(h);
        }
        server_.answer("MobileLoginHandler.checkAppVersion", pf::Value(true));
        server_.answer("MobileLoginHandler.getBoughtItems", pf::Value(pf::Map::make()));
        server_.answer("MobileLoginHandler.getUserCoins", pf::Value(1000));
        server_.answer("MobileLoginHandler.getAvaibleRooms",
                       pf::Value(pf::List::make({pf::Value("TREINO"), pf::Value("RANKEADAPRO"),
                                                 pf::Value("TORNEIO"), pf::Value("GALERA")})));
        server_.onCall("MobileLoginHandler.login", [this](const test::ReceivedCall&) {
            auto u = std::make_shared<DIVUUser>("77", "ana", "segredo", "a@b.com");
            u->coins = 1500;
            server_.call("DIVULoginListener.onLoginOk", {pf::Value(u)});
            return std::optional<pf::Value>();
        });
        auto& store = Register::getInstance();
        store.setValue("lastLogin", "ana");
        store.setValue("lastPassword", "segredo");
        store.setValue("nonGuestAlreadyUsed", true);
        store.setValue(GuidedTutorial::DONE_KEY, true);
        Entry::commandLineServer = std::make_pair(std::string("127.0.0.1"), server_.port());
    }
    ~AppRoad() {
        AppStart::shutDown();
        pf::AdsKit::instance().setPresenter(nullptr);
    }
    AppRoad(const AppRoad&) = delete;
    AppRoad& operator=(const AppRoad&) = delete;

    /// The app's start, to the game choice with the user signed in.
    bool start() {
        if (!host_) return false;
        AppStart::start(host_->stage());
        return runUntil([this] { return DIVUUser::isLogged() && gameChoiceUp(); }, 60000);
    }

    /// Frames of the clock, with the server, the worker and the drawing let through.
    void run(int64_t ms) {
        for (int64_t t = 0; t < ms; t += kFrameMs) frame();
    }
    bool runUntil(const std::function<bool()>& done, int64_t maxMs) {
        for (int64_t t = 0; t < maxMs; t += kFrameMs) {
            if (done()) return true;
            frame();
        }
        return done();
    }
    /// What has settled after a screen change (its tweens, its frames drawn), measured.
    Figure measure() {
        run(3000);
        return {static_cast<double>(pf::Memory::residentBytes()) / kMB,
                static_cast<double>(pf::Memory::inUseBytes()) / kMB};
    }

    Screen* active() const {
        Entry* e = Entry::getInstance();
        return e ? e->getActiveScreen() : nullptr;
    }
    bool gameChoiceUp() const {
        Screen* a = active();
        return a && a->is(ScreenKind::GameChoice) && !Entry::splashOnScreen;
    }
    GameScreen* table() const {
        Screen* a = active();
        return a && a->isGameTable() ? dynamic_cast<GameScreen*>(a) : nullptr;
    }

    bool tap(const pf::DisplayObject& o) {
        if (o.stage() != &host_->stage()) return false;
        const pf::Point c = pf::HeadlessHost::centerOf(o);
        host_->stage().input().pointerDown(c.x, c.y, 0, true);
        host_->stage().input().pointerUp(c.x, c.y, 0, true);
        return true;
    }
    /// Scrolled into view (clear of the advert banner too), then tapped.
    bool tapInView(const pf::DisplayObject& o) {
        test::scrollIntoView(
            host_->stage(), o, [this](int64_t ms) { run(ms); }, [this](int64_t ms) { run(ms); });
        return tap(o);
    }
    /// The game's tile of the game choice, scrolled into view and tapped: its rooms, once drawn.
    RoomChoiceScreen* tapGameTile(const std::string& game) {
        auto* lobby = dynamic_cast<GameChoiceScreen*>(active());
        auto tile = lobby && lobby->panelContent() ? lobby->panelContent()->getChildByName(game) : nullptr;
        if (!tile || !tapInView(*tile)) return nullptr;
        if (!runUntil([this] { return active() && active()->is(ScreenKind::RoomChoice); }, 3000))
            return nullptr;
        auto* rooms = dynamic_cast<RoomChoiceScreen*>(active());
        return runUntil([rooms] { return !rooms->drawnRooms.empty(); }, 3000) ? rooms : nullptr;
    }
    bool tapRoom(RoomChoiceScreen& rooms, const std::string& button) {
        auto b = rooms.content->getChildByName(button);
        return b && tapInView(*b);
    }
    /// The training set-up's easy bots, then play, to the first deal.
    bool tapLevelAndPlay(GameScreen& table) {
        std::shared_ptr<pf::DisplayObject> dialog;
        if (!runUntil(
                [&] { return (dialog = table.guiLayer->getChildByName("BotDificultyDialog")) != nullptr; },
                5000))
            return false;
        auto levels = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(dialog);
        for (const std::string name : {"easy", "playButton"}) {
            auto b = levels ? levels->getChildByName(name) : nullptr;
            if (!b || !tap(*b)) return false;
            run(100);
        }
        return runUntil([&] { return table.hasGameBegan(); }, 10000);
    }
    /// Out of the table (its leave question answered by leaving, the advert after it closed), then the
    /// back key to the game choice.
    bool backToGameChoice() {
        for (int i = 0; i < 8 && !gameChoiceUp(); ++i) {
            if (auto close = advertClose())
                tap(*close);
            else if (auto* t = table())
                t->onExit();
            else
                pressBack();
            runUntil([this] { return gameChoiceUp() || advertClose(); }, 3000);
        }
        return gameChoiceUp();
    }

    test::FakeGameServer& server() { return server_; }

  private:
    /// In a window the interstitial after a table waits for the user's tap on its close button.
    pf::DisplayObjectPtr advertClose() const {
        auto ad = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(
            host_->stage().getChildByName(pf::StageAdPresenter::FULL_SCREEN));
        return ad ? ad->getChildByName(pf::StageAdPresenter::CLOSE) : nullptr;
    }
    void pressBack() {
        host_->stage().input().keyDown(pf::Keyboard::ESCAPE, 0, false, false);
        host_->stage().input().keyUp(pf::Keyboard::ESCAPE, 0, false, false);
    }
    void frame() {
        loop_.advance(kFrameMs);
        loop_.pumpIo(0);
        test::awaitWorker(loop_);
    }

    test::StoreFolderScope store_;
    std::shared_ptr<pf::ManualClock> clock_;
    pf::EventLoop loop_;
    test::FakeGameServer server_;
    std::unique_ptr<pf::Host> host_;
};

/// A Truco training table: the tile, the training room (a new match when the last one was saved),
/// the easy bots and play.
bool openTrucoTraining(AppRoad& app) {
    test::showTrainingSetup("truco");
    auto* rooms = app.tapGameTile("truco");
    if (!rooms || !app.tapRoom(*rooms, "treinoButton")) return false;
    if (!app.runUntil([&] { return app.table() != nullptr || rooms->saveDialog != nullptr; }, 10000))
        return false;
    if (!app.table()) {
        auto fresh = rooms->saveDialog->element("newGameButton");
        if (!fresh || !app.tap(*fresh) || !app.runUntil([&] { return app.table() != nullptr; }, 10000))
            return false;
    }
    return app.tapLevelAndPlay(*app.table());
}

/// The training table and a minute of its match (the bots play, the user's turn waits).
bool trucoTrainingMinute(AppRoad& app) {
    if (!openTrucoTraining(app)) return false;
    app.run(60000);
    return app.table() != nullptr;
}

/// A whole training match played by taps (each card where the table shows it, every call accepted),
/// through its end screen to the table that waits for the next match.
bool trucoTrainingMatch(AppRoad& app) {
    if (!openTrucoTraining(app)) return false;
    auto* table = dynamic_cast<TrucoGameScreen*>(app.table());
    if (!table) return false;
    bool endShown = false;
    // A match of easy bots takes a few minutes of the clock; an hour is the limit.
    for (int step = 0; step < 36000; ++step) {
        app.run(100);
        if (auto end = table->matchEnd().finalScreen) {
            endShown = true;
            auto footer =
                std::dynamic_pointer_cast<pf::DisplayObjectContainer>(end->getChildByName("footer"));
            if (auto next = footer ? footer->getChildByName("button1") : nullptr; shownOnStage(next))
                app.tap(*next);
            continue;
        }
        if (endShown) return app.table() == table;
        auto accept =
            table->playerHand ? table->getObj("real_accept_button", table->playerHand.get()) : nullptr;
        if (shownOnStage(accept) &&
            (accept->x() != table->realButtonsX || accept->y() != table->realButtonsY)) {
            app.tap(*accept);
            app.run(400);
            continue;
        }
        auto avatar = table->getSeatAvatar("SOUTH");
        if (!avatar || !shownOnStage(avatar->getChildByName("glow"))) continue;
        for (const auto& card : table->hands["SOUTH"]) {
            if (!shownOnStage(card)) continue;
            app.tap(*card);
            if (auto area = table->getObj("playArea")) app.tap(*area);
            app.run(400);
            break;
        }
    }
    return false;
}

/// The user sits down in the game's "GALERA" room and the server opens its table there.
GameScreen* openServerTable(AppRoad& app, const std::string& game, const pf::Value& facts) {
    auto* rooms = app.tapGameTile(game);
    if (!rooms || !app.tapRoom(*rooms, "galeraButton")) return nullptr;
    if (!app.runUntil([&] { return app.active() && app.active() != rooms; }, 3000)) return nullptr;
    std::string type = game;
    for (auto& c : type) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    app.server().call("DIVURoomSystemListener.showGameUserInterface", {type, "P1", facts, false, false, 9});
    if (!app.runUntil([&] { return app.table() != nullptr; }, 10000)) return nullptr;
    app.table()->setServerInstanceId(9);
    return app.table();
}

/// The server's Truco table: four seated, a hand dealt and the user's turn.
bool serverTruco(AppRoad& app) {
    if (!openServerTable(app, "truco", pf::Value::list({4, "GALERA_2"}))) return false;
    auto send = [&](const std::string& m, pf::List args = {}) {
        app.server().call("TrucoScreenUserInterface." + m, std::move(args), 9);
    };
    const char* seats[] = {"SOUTH", "WEST", "NORTH", "EAST"};
    const char* nicks[] = {"ana", "bot-bia", "bot-caio", "bot-duda"};
    for (int i = 0; i < 4; ++i) send("enterPlayer", {seats[i], nicks[i], "av0" + std::to_string(i + 1)});
    send("updateScore", {0, 0, 1});
    send("createDeck");
    send("beginDistribution");
    send("signsMappingAcquired", {pf::Value::list({2, 4, 1, 3})});
    const char* cards[4][3] = {{"c07ac07", "e03ae03", "o05ao05"},
                               {"o04ao04", "c05ac05", "e06ae06"},
                               {"p06ap06", "o12ao12", "c13ac13"},
                               {"e04ae04", "p05ap05", "o06ao06"}};
    for (int round = 0; round < 3; ++round)
        for (int i = 0; i < 4; ++i) send("distribute", {seats[i], cards[i][round]});
    send("showVira", {"o01ao01"});
    app.run(8000);
    send("setCurrentPlayer", {"SOUTH"});
    send("showNewPlayTimeTruco", {20000, "SOUTH"});
    app.run(5000);
    return app.table() != nullptr;
}

/// The server's Hearts table: four seated and the 52 cards dealt.
bool serverHearts(AppRoad& app) {
    if (!openServerTable(app, "hearts", pf::Value::null())) return false;
    auto send = [&](const std::string& m, pf::List args = {}) {
        app.server().call("HeartsScreenUserInterface." + m, std::move(args), 9);
    };
    const char* seats[] = {"SOUTH", "WEST", "NORTH", "EAST"};
    const char* nicks[] = {"ana", "bia", "caio", "duda"};
    for (int i = 0; i < 4; ++i) send("enterPlayer", {seats[i], nicks[i], "av0" + std::to_string(i + 1)});
    app.run(2000);
    send("beginDistribution");
    send("createDeck", {52});
    pf::List hands;
    for (const char* suit : {"p", "o", "e", "c"}) {
        auto hand = pf::List::make();
        for (int v = 1; v <= 13; ++v) {
            char code[8];
            std::snprintf(code, sizeof code, "%s%02da%02d", suit, v, v);
            hand->push_back(pf::Value(std::string(code)));
        }
        hands.push_back(pf::Value(hand));
    }
    send("distributeHearts", hands);
    app.run(10000);
    return app.table() != nullptr;
}

/// One way through a table: opened (and played there), left.
using TableRoad = std::function<bool(AppRoad&)>;

/// The figures of a fresh app through the road `times` times in a row (the last table's).
std::optional<Figures> figuresOf(const TableRoad& open, bool window, int times) {
    AppRoad app(window);
    if (!app.start()) return std::nullopt;
    Figures f;
    f.gameChoice = app.measure();
    for (int i = 0; i < times; ++i) {
        if (!open(app)) return std::nullopt;
        if (i == times - 1) f.table = app.measure();
        if (!app.backToGameChoice()) return std::nullopt;
    }
    f.left = app.measure();
    return f;
}

void run(benchmark::State& state, const TableRoad& open, int times = 1) {
    const bool window = state.range(0) != 0;
    if (window && !std::getenv("DISPLAY")) {
        state.SkipWithError("no display for the window (run under xvfb-run)");
        return;
    }
    for (auto _ : state) {
        // Each road in a process of its own, as a fresh start of the app.
        const auto f = bench::inChild<Figures>([&] { return figuresOf(open, window, times); });
        if (!f) {
            state.SkipWithError(
                "the road did not reach its table and back (res/ is read from the project folder)");
            return;
        }
        state.counters["game_choice_MB"] = f->gameChoice.residentMb;
        state.counters["table_MB"] = f->table.residentMb;
        state.counters["left_MB"] = f->left.residentMb;
        state.counters["table_over_MB"] = f->table.residentMb - f->gameChoice.residentMb;
        state.counters["left_over_MB"] = f->left.residentMb - f->gameChoice.residentMb;
        state.counters["game_choice_heap_MB"] = f->gameChoice.heapMb;
        state.counters["table_heap_MB"] = f->table.heapMb;
        state.counters["left_heap_MB"] = f->left.heapMb;
    }
}

void BM_MemoryAtATrucoTrainingTable(benchmark::State& state) {
    run(state, trucoTrainingMinute);
}
void BM_MemoryAtATrucoTrainingMatchToItsEnd(benchmark::State& state) {
    run(state, trucoTrainingMatch);
}
void BM_MemoryAfterTwelveTrucoTrainingTables(benchmark::State& state) {
    run(state, trucoTrainingMinute, 12);
}
void BM_MemoryAtAServerTrucoTable(benchmark::State& state) {
    run(state, serverTruco);
}
void BM_MemoryAtAServerHeartsTable(benchmark::State& state) {
    run(state, serverHearts);
}

// Each is one road: the figures are its counters (the time is the road's, not a target).
#define ZT_MEMORY_ROAD(fn, hosts) \
    BENCHMARK(fn) hosts->ArgName("window")->Iterations(1)->Unit(benchmark::kSecond)
ZT_MEMORY_ROAD(BM_MemoryAtATrucoTrainingTable, ->Arg(0)->Arg(1));
ZT_MEMORY_ROAD(BM_MemoryAtATrucoTrainingMatchToItsEnd, ->Arg(0));
ZT_MEMORY_ROAD(BM_MemoryAfterTwelveTrucoTrainingTables, ->Arg(0));
ZT_MEMORY_ROAD(BM_MemoryAtAServerTrucoTable, ->Arg(0)->Arg(1));
ZT_MEMORY_ROAD(BM_MemoryAtAServerHeartsTable, ->Arg(0)->Arg(1));

}  // namespace

BENCHMARK_MAIN();
