// The app's start-up on the UI thread as a new user meets it, against a game server on loopback:
// the longest turn of the app's loop on the real clock (what fell due, what arrived, a frame and its
// drawing) in the eight seconds after the connection is up (the version check, the sign-in, the game choice,
// the sounds and bundles asked for meanwhile), from a fresh store, and from a store that holds every sound
// the app asks for at start (each read and decoded on the loop).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <optional>

#include "ChildRun.h"
#include "StoredFiles.h"
#include "app/AppStart.h"
#include "connection/DIVUSharedController.h"
#include "game/DIVUUser.h"
#include "graphics/screen/ScreenKind.h"
#include "graphics/shell/Entry.h"
#include "platform/host/HeadlessHost.h"
#include "sound/GameSoundsFiles.h"
#include "support/FakeGameServer.h"
#include "support/TempDir.h"

using namespace zt;

namespace {

constexpr double kMaxClockMs = 60000;
// What follows the connection (the version check, the sign-in, the game choice, the sounds, the
// bundles) is over by then.
constexpr double kAfterConnectionMs = 8000;

bool gameChoiceUp() {
    Entry* e = Entry::getInstance();
    Screen* a = e ? e->getActiveScreen() : nullptr;
    return a && a->is(ScreenKind::GameChoice) && !Entry::splashOnScreen;
}

/// One start of the app in this process: the longest turn in ms once the connection is up, or -1
/// when the game choice never came up.
double startOnce(bool storedSounds) {
    test::StoreFolderScope store;
    if (storedSounds &&
        !bench::storeAsDownloaded(GameSoundsFiles::getAppSounds(), "res/sounds/sfx_tic_tac.mp3"))
        return -1;
    // The app's own loop on the real clock, turn by turn as the app runs it.
    pf::EventLoop loop;
    loop.makeCurrent();
    test::FakeGameServer server;
    server.answer("MobileLoginHandler.checkAppVersion", pf::Value(true));
    server.answer("MobileLoginHandler.getBoughtItems", pf::Value(pf::Map::make()));
    server.answer("MobileLoginHandler.getUserCoins", pf::Value(1000));
    // The new user comes in as a guest, then signs in with the guest account.
    const auto guest = [] {
        auto u = std::make_shared<DIVUUser>("501", "guest501", "g-secret", "x501@guest.example.com");
        u->coins = 1500;
        return u;
    };
    server.onCall("MobileLoginHandler.registerGoogleGamesGuestUser", [guest](const test::ReceivedCall&) {
        auto u = guest();
        u->newUser = true;
        return std::optional<pf::Value>(pf::Value(u));
    });
    server.onCall("MobileLoginHandler.login", [&server, guest](const test::ReceivedCall&) {
        server.call("DIVULoginListener.onLoginOk", {pf::Value(guest())});
        return std::optional<pf::Value>();
    });
    Entry::commandLineServer = std::make_pair(std::string("127.0.0.1"), server.port());
    pf::HeadlessHost host;
    loop.setFrameRate(60);
    // Drawn at every frame, as the window host draws.
    loop.addFrameListener([&host] { host.renderFrame(); });
    AppStart::start(host.stage());
    double longest = 0;
    const auto began = std::chrono::steady_clock::now();
    std::optional<std::chrono::steady_clock::time_point> connectedAt;
    const auto since = [](std::chrono::steady_clock::time_point t) {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
    };
    while (since(began) < kMaxClockMs &&
           (!connectedAt || since(*connectedAt) < kAfterConnectionMs || !gameChoiceUp())) {
        // No waiting: each turn's time is its own work.
        const double turn = bench::msOf([&] { loop.runOnce(0); });
        if (connectedAt) longest = std::max(longest, turn);
        auto* c = DIVUSharedController::getInstance();
        if (!connectedAt && c && c->checkConnection()) connectedAt = std::chrono::steady_clock::now();
    }
    const bool up = gameChoiceUp();
    AppStart::shutDown();
    return up ? longest : -1;
}

/// Each start runs in a child process of its own, as the app starts only once in a process.
void BM_StartUpLongestTurnOnceConnected(benchmark::State& state) {
    const bool storedSounds = state.range(0) != 0;
    for (auto _ : state) {
        const double ms = bench::inChildProcess([storedSounds] { return startOnce(storedSounds); });
        if (ms < 0) {
            state.SkipWithError("the game choice never came up (res/ is read from the project folder)");
            return;
        }
        state.SetIterationTime(ms / 1000.0);
    }
}
BENCHMARK(BM_StartUpLongestTurnOnceConnected)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("stored_sounds")
    ->UseManualTime()
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
