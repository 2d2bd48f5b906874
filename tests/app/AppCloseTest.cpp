// Closing the app in a window while it is online, in every way a user closes it.
#include <signal.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AppProcess.h"
#include "platform/store/KeyValueStore.h"
#include "support/FakeGameServer.h"
#include "support/ManualLoop.h"
#include "support/TempDir.h"
#include "support/XvfbDisplay.h"

// The system headers last: X11 defines macros such as None.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

using zt::test::AppProcess;
using zt::test::FakeGameServer;

constexpr int kStartMs = 90000;
constexpr int kEndMs = 30000;
// The store keys the app sets in memory on its road and writes only when it is saved.
constexpr const char* kSavedOnlyAtTheEnd = "extraAnimation";

int ignoreXErrors(Display*, XErrorEvent*) {
    return 0;  // a window that went away meanwhile (another app's) is no failure
}

/// Runs `act` on each top-level window of the process; false when it has none.
template <class Act>
bool forEachWindowOf(const std::string& display, pid_t pid, Act act) {
    Display* d = XOpenDisplay(display.c_str());
    if (!d) return false;
    XSetErrorHandler(ignoreXErrors);
    const Atom netPid = XInternAtom(d, "_NET_WM_PID", True);
    Window root = DefaultRootWindow(d), parent = 0, *kids = nullptr;
    unsigned count = 0;
    bool found = false;
    if (netPid != 0 && XQueryTree(d, root, &root, &parent, &kids, &count)) {
        for (unsigned i = 0; i < count; ++i) {
            Atom type = 0;
            int format = 0;
            unsigned long items = 0, after = 0;
            unsigned char* prop = nullptr;
            if (XGetWindowProperty(d, kids[i], netPid, 0, 1, False, XA_CARDINAL, &type, &format, &items,
                                   &after, &prop) == Success &&
                prop && items == 1 && static_cast<pid_t>(*reinterpret_cast<unsigned long*>(prop)) == pid) {
                act(d, kids[i]);
                found = true;
            }
            if (prop) XFree(prop);
        }
        if (kids) XFree(kids);
    }
    XFlush(d);
    XCloseDisplay(d);
    return found;
}

/// Asks the window of the process to close, as its close button does.
bool closeWindowOf(const std::string& display, pid_t pid) {
    return forEachWindowOf(display, pid, [](Display* d, Window w) {
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = w;
        e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
        e.xclient.format = 32;
        e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
        e.xclient.data.l[1] = CurrentTime;
        XSendEvent(d, w, False, NoEventMask, &e);
    });
}

/// Makes the window of the process a little wider, as a user dragging its edge does.
bool widenWindowOf(const std::string& display, pid_t pid) {
    return forEachWindowOf(display, pid, [](Display* d, Window w) {
        XWindowAttributes a{};
        if (XGetWindowAttributes(d, w, &a))
            XResizeWindow(d, w, static_cast<unsigned>(a.width + 40), a.height);
    });
}

int occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

/// One run of the app in a window against a fake server of its own, from a fresh store.
struct WindowRun {
    WindowRun(zt::test::ManualLoop& ml, const std::string& display) : display(display) {
        server.answer("MobileLoginHandler.checkAppVersion", true);
        app = std::make_unique<AppProcess>(
            ml,
            // Verbose: the advert stand-in's lines tell when the banner is up.
            std::vector<std::string>{"--server", "127.0.0.1:" + std::to_string(server.port()), "--env", "dev",
                                     "--verbose"},
            std::map<std::string, std::string>{{"DISPLAY", display},
                                               {"ZT_STORE_DIR", store.path()},
                                               {"ZT_NATIVE_DIR", native.path()},
                                               {"SDL_AUDIODRIVER", "dummy"},
                                               {"LSAN_OPTIONS", "suppressions=" ZT_LSAN_SUPPRESSIONS},
                                               {"UBSAN_OPTIONS", "print_stacktrace=1"}});
    }
    /// Online, on the game choice, with the advert banner up (whose end once failed the close). The
    /// game choice asks for its banner while the splash still covers it; a new size of the window asks
    /// again.
    bool waitOnline() {
        if (!app->waitFor([&] { return app->printed("settled: online"); }, kStartMs)) return false;
        if (!widenWindowOf(display, app->pid())) return false;
        return app->waitFor([&] { return app->printed("[advert] banner ca-"); }, kStartMs);
    }
    bool storeSaved() {
        pf::KeyValueStore saved("dedevavi.ztreg", store.path());
        return saved.entries().count(kSavedOnlyAtTheEnd) == 1;
    }
    /// Describes a run that went wrong.
    std::string tail() {
        const std::string& out = app->output();
        return out.size() > 6000 ? out.substr(out.size() - 6000) : out;
    }

    std::string display;
    FakeGameServer server;
    zt::test::TempDir store, native;
    std::unique_ptr<AppProcess> app;
};

class AppClose : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!xvfb.ok()) GTEST_SKIP() << xvfb.why();
    }
    zt::test::ManualLoop ml;
    zt::test::XvfbDisplay xvfb;
};

TEST_F(AppClose, ClosingTheWindowWhileOnlineTwentyTimesInARow) {
    // Four at a time, so that the twenty closes take a minute rather than four.
    constexpr int kRuns = 20, kAtOnce = 4;
    for (int round = 0; round < kRuns / kAtOnce; ++round) {
        std::vector<std::unique_ptr<WindowRun>> runs;
        for (int i = 0; i < kAtOnce; ++i) runs.push_back(std::make_unique<WindowRun>(ml, xvfb.name()));
        for (auto& r : runs) ASSERT_TRUE(r->waitOnline()) << r->tail();
        for (auto& r : runs) ASSERT_TRUE(closeWindowOf(xvfb.name(), r->app->pid()));
        for (auto& r : runs) {
            EXPECT_EQ(r->app->waitExit(kEndMs), 0) << r->tail();
            EXPECT_TRUE(r->app->sanitizersQuiet()) << r->tail();
            EXPECT_TRUE(r->storeSaved());
            EXPECT_EQ(r->server.closeBytesReceived(), 1);  // the connection said goodbye
        }
        if (HasFailure()) return;
    }
}

TEST_F(AppClose, ClosingTheWindowAtOnlineTablesOpenedOverTheBanner) {
    // The server opens the tables over the game choice and its banner: once, and several in a row (each
    // over the one open); then the window closes at the table.
    for (int tables : {1, 3}) {
        SCOPED_TRACE(std::to_string(tables) + " tables");
        WindowRun r(ml, xvfb.name());
        ASSERT_TRUE(r.waitOnline()) << r.tail();
        for (int i = 0; i < tables; ++i)
            r.server.call("GameChoiceScreen.showGameUserInterface", {"TRUCO", "p77", pf::Value::null()});
        ASSERT_TRUE(r.app->waitFor(
            [&] {
                return r.app->printed("of [object TrucoGameScreen]") &&
                       occurrences(r.app->output(),
                                   "<< Method receive: GameChoiceScreen.showGameUserInterface") == tables;
            },
            kStartMs))
            << r.tail();
        // The app has taken in all it was sent: the tables are up, their timers going.
        ASSERT_TRUE(r.server.roundTrip(ml)) << r.tail();
        ASSERT_TRUE(closeWindowOf(xvfb.name(), r.app->pid()));
        EXPECT_EQ(r.app->waitExit(kEndMs), 0) << r.tail();
        EXPECT_TRUE(r.app->sanitizersQuiet()) << r.tail();
        EXPECT_TRUE(r.storeSaved());
    }
}

TEST_F(AppClose, SigtermAndSigintWhileOnlineEndWithStatusZeroAndTheStoreSaved) {
    std::vector<std::unique_ptr<WindowRun>> runs;
    for (int i = 0; i < 2; ++i) runs.push_back(std::make_unique<WindowRun>(ml, xvfb.name()));
    for (auto& r : runs) ASSERT_TRUE(r->waitOnline()) << r->tail();
    runs[0]->app->signal(SIGTERM);
    runs[1]->app->signal(SIGINT);
    for (auto& r : runs) {
        EXPECT_EQ(r->app->waitExit(kEndMs), 0) << r->tail();
        EXPECT_TRUE(r->app->sanitizersQuiet()) << r->tail();
        EXPECT_TRUE(r->storeSaved());
    }
}

TEST_F(AppClose, ClosingWithUnsentOutputAndCallsWaitingForAServerThatStoppedReading) {
    WindowRun r(ml, xvfb.name());
    ASSERT_TRUE(r.waitOnline()) << r.tail();
    // Heart beats that the app must answer, to a server that takes nothing more:
    // its answers fill the kernel's buffers and then wait in the app.
    r.server.setReading(false);
    r.server.sendRaw(std::vector<uint8_t>(6 << 20, 'H'));
    ASSERT_TRUE(ml.pumpUntil([&] { return r.server.unsentBytes() == 0; })) << "the app stopped reading";
    ASSERT_TRUE(closeWindowOf(xvfb.name(), r.app->pid()));
    EXPECT_EQ(r.app->waitExit(kEndMs), 0) << r.tail();
    EXPECT_TRUE(r.app->sanitizersQuiet()) << r.tail();
    EXPECT_TRUE(r.storeSaved());
}

TEST_F(AppClose, SigtermIsServedWhileTheServerFloods) {
    WindowRun r(ml, xvfb.name());
    ASSERT_TRUE(r.waitOnline()) << r.tail();
    r.server.floodFromProcess(FakeGameServer::frame("NoSuchScreen.noSuchMethod", {"x"}));
    // Flooded for a while: a thousand of the calls have come in.
    ASSERT_TRUE(r.app->waitFor(
        [&] { return occurrences(r.app->output(), "Method receive: NoSuchScreen.noSuchMethod") >= 1000; },
        kStartMs))
        << r.tail();
    r.app->signal(SIGTERM);
    EXPECT_EQ(r.app->waitExit(kEndMs), 0) << r.tail();
    EXPECT_TRUE(r.app->sanitizersQuiet()) << r.tail();
    EXPECT_TRUE(r.storeSaved());
}

}  // namespace
