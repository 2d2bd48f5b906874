// The executable: the app in a window, or headless for screenshots and
// checks. The preloader starts the road; the server address comes from the
// environment's configuration or from the command line.

#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppStart.h"
#include "app/ConsoleSetup.h"
#include "connection/DIVUSharedController.h"
#include "graphics/account/LoginScreen.h"
#include "graphics/lobby/GameChoiceScreen.h"
#include "graphics/shell/Entry.h"
#include "graphics/shell/MainApp.h"
#include "graphics/shell/PreloaderMain.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/WindowHost.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Memory.h"
#include "platform/loop/SignalWatch.h"
#include "platform/native/AdsKit.h"
#include "platform/native/LaunchLinks.h"
#include "platform/native/StageAdPresenter.h"
#include "utils/Logger.h"
#include "utils/Register.h"

namespace {

enum Exit { OK = 0, NO_DISPLAY = 1, NOT_SETTLED = 3, USAGE = 64 };

struct Options {
    bool headless = false;
    std::string screenshot;
    std::string show = "lobby";  // splash, login or lobby
    std::string orientation;
    bool report = false;
    bool verbose = false;
    int timeoutSeconds = 60;
};

int usage() {
    std::fprintf(
        stderr,
        "usage: ztgames [--server host:port] [--env prod|homo|dev|local] [--orientation landscape|portrait]\n"
        "               [--headless [--screenshot FILE] [--show splash|login|lobby] [--timeout SECONDS]]\n"
        "               [--report [--show splash|login|lobby] [--timeout SECONDS]] [--verbose]\n"
        "  --verbose  every console line on standard error; the log file %s in the store folder\n"
        "             has them all in any case\n",
        zt::ConsoleSetup::LOG_FILE);
    return USAGE;
}

/// Milliseconds since this process started, from the kernel's own record.
double msSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    auto close = text.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream rest(text.substr(close + 2));
    std::string field;
    // Field 22 (start time in clock ticks after boot) is the 20th after the name.
    for (int i = 3; i <= 22 && rest >> field; ++i) {
    }
    const double ticks = std::strtod(field.c_str(), nullptr);
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double uptimeMs = now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
    return uptimeMs - ticks * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double residentMegabytes() {
    return static_cast<double>(pf::Memory::residentBytes()) / (1024.0 * 1024.0);
}

bool parseServer(const std::string& text) {
    auto colon = text.rfind(':');
    if (text.empty() || colon == std::string::npos || colon == 0) return false;
    try {
        size_t used = 0;
        int port = std::stoi(text.substr(colon + 1), &used);
        if (used != text.size() - colon - 1 || port <= 0 || port > 65535) return false;
        zt::Entry::commandLineServer = std::make_pair(text.substr(0, colon), port);
        return true;
    } catch (...) {
        return false;
    }
}

/// Watches the road: once the splash is gone and the wanted screen is up
/// with nothing loading, a few frames later it reports and, headless or asked
/// for a report, ends.
class Watch {
  public:
    Watch(std::function<void(int)> end, const Options& o, std::function<bool()> capture)
        : end_(std::move(end)), o_(o), capture_(capture) {}

    void onFrame() {
        // Once settled, a later visit to the game choice is no news.
        if (settled_) return;
        if (!firstFrameSeen_) {
            firstFrameSeen_ = true;
            firstFrameMs_ = msSinceProcessStart();
            if (o_.report) std::printf("first frame: %.0f ms after process start\n", firstFrameMs_);
        }
        auto* entry = zt::Entry::getInstance();
        if (!entry) return;
        if (o_.show == "splash") {
            if (entry->splashScreen && ++splashFrames_ == 45) finish(entry);
            return;
        }
        if (zt::Entry::splashOnScreen || zt::Screen::hasSimpleLoading()) {
            quiet_ = 0;
            return;
        }
        zt::Screen* active = entry->getActiveScreen();
        if (!active || !active->is(zt::ScreenKind::GameChoice)) {
            if (!(o_.show == "login" && active && active->is(zt::ScreenKind::Login))) {
                quiet_ = 0;
                return;
            }
        }
        if (o_.show == "login" && !loginOpened_) {
            loginOpened_ = true;
            active->addScreen(zt::LoginScreen::getInstance(true, true));
            quiet_ = 0;
            return;
        }
        if (++quiet_ == 30) finish(entry);
    }

    bool settled() const { return settled_; }

  private:
    void finish(zt::Entry* entry) {
        settled_ = true;
        if (o_.report) std::printf("resident memory: %.1f MB\n", residentMegabytes());
        // The splash can settle before any server answered: that is neither online nor offline.
        auto* connection = zt::DIVUSharedController::getInstance();
        const char* state = zt::Entry::offlineMode                    ? "offline"
                            : connection && connection->isConnected() ? "online"
                                                                      : "connecting";
        std::printf("settled: %s\n", state);
        std::fflush(stdout);
        if (!o_.screenshot.empty() && !capture_()) {
            end_(NO_DISPLAY);
            return;
        }
        (void)entry;
        // Headless, or asked for a report, the app ends once settled.
        if (o_.headless || o_.report) end_(OK);
    }

    std::function<void(int)> end_;
    const Options& o_;
    std::function<bool()> capture_;
    bool firstFrameSeen_ = false;
    double firstFrameMs_ = 0;
    int splashFrames_ = 0;
    int quiet_ = 0;
    bool loginOpened_ = false;
    bool settled_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    Options o;
    std::vector<std::string> args(argv + 1, argv + argc);
    args = pf::LaunchLinks::take(args);
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto next = [&]() -> const char* { return i + 1 < args.size() ? args[++i].c_str() : nullptr; };
        if (a == "--server") {
            const char* v = next();
            if (!v || !parseServer(v)) return usage();
        } else if (a == "--env") {
            const char* v = next();
            if (!v || (std::strcmp(v, "prod") && std::strcmp(v, "homo") && std::strcmp(v, "dev") &&
                       std::strcmp(v, "local")))
                return usage();
            zt::Entry::FORCE_ENV = v;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--screenshot") {
            const char* v = next();
            if (!v) return usage();
            o.screenshot = v;
        } else if (a == "--show") {
            const char* v = next();
            if (!v || (std::strcmp(v, "splash") && std::strcmp(v, "login") && std::strcmp(v, "lobby")))
                return usage();
            o.show = v;
        } else if (a == "--orientation") {
            const char* v = next();
            if (!v || (std::strcmp(v, "landscape") && std::strcmp(v, "portrait"))) return usage();
            o.orientation = v;
        } else if (a == "--timeout") {
            const char* v = next();
            if (!v || std::atoi(v) <= 0) return usage();
            o.timeoutSeconds = std::atoi(v);
        } else if (a == "--report") {
            o.report = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else {
            return usage();
        }
    }
    if (!o.screenshot.empty() && !o.headless) return usage();

    zt::ConsoleSetup::apply(o.verbose);
    pf::EventLoop loop;
    loop.makeCurrent();
    // Every way to end goes one way: the app shuts down in its own order while
    // the loop runs, then the loop ends. A second request changes nothing.
    bool ending = false;
    auto end = [&](int status) {
        if (ending) return;
        ending = true;
        zt::AppStart::shutDown();
        loop.quit(status);
    };
    // Before any thread starts, so that every thread leaves the signals to the loop.
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);
    pf::SignalWatch signals({SIGTERM, SIGINT}, [&](int) { end(OK); });
    loop.setFrameRate(30);
    auto& log = zt::Logger::getLogger("app::Main", true);
    loop.setUncaughtHandler([&](std::exception_ptr e) { log.exception("Uncaugh Error", e); });
    if (!o.orientation.empty()) zt::Register::getInstance().setValue("preferredOrientation", o.orientation);
    const bool portrait = o.orientation == "portrait";
    const int w = portrait ? 640 : 1137, h = portrait ? 1137 : 640;
    zt::Entry::quit = [&] { end(OK); };

    std::unique_ptr<pf::HeadlessHost> headless;
    std::unique_ptr<pf::WindowHost> window;
    pf::Stage* stage = nullptr;
    if (o.headless) {
        headless = std::make_unique<pf::HeadlessHost>(w, h);
        stage = &headless->stage();
    } else {
        window = std::make_unique<pf::WindowHost>();
        if (!window->open({.title = "ZT Games", .width = w, .height = h})) {
            std::fprintf(stderr, "ztgames: no display; try --headless\n");
            return NO_DISPLAY;
        }
        stage = &window->stage();
        window->onCloseRequest = [&] { end(OK); };
        // In a window the stand-in's adverts are drawn as panels, as a phone would show them;
        // headless runs keep the console lines and the adverts that close by themselves.
        pf::AdsKit::instance().setPresenter(std::make_shared<pf::StageAdPresenter>(window->stagePtr()));
    }
    Watch watch(end, o, [&] {
        if (!headless) return true;
        if (!headless->saveScreenshot(o.screenshot)) return false;
        std::printf("%s\n", o.screenshot.c_str());
        return true;
    });
    loop.addFrameListener([&] { watch.onFrame(); });
    auto preloader = zt::AppStart::start(*stage);
    if (o.headless || o.report)
        loop.schedule(static_cast<int64_t>(o.timeoutSeconds) * 1000, [&] {
            if (!watch.settled()) {
                std::printf("not settled after %d s\n", o.timeoutSeconds);
                end(NOT_SETTLED);
            }
        });
    const int status = loop.run();
    zt::Register::getInstance().save();
    // The display list goes while the loop still exists; the loop goes last.
    preloader.reset();
    pf::AdsKit::instance().setPresenter(nullptr);
    window.reset();
    headless.reset();
    zt::Entry::quit = nullptr;
    return status;
}
