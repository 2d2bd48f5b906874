/*
 * Runs the demo table in a window, or without a display until a set number of frames has passed,
 * and then saves a picture. The loop is made current and the shared clips are registered before a
 * host or scene exists. In both modes the host is declared before the scene, so the scene is
 * destroyed first, while its stage is still there.
 */
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "DemoScene.h"
#include "platform/display/SharedClips.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/WindowHost.h"
#include "platform/loop/EventLoop.h"

namespace {

int usage() {
    std::fprintf(stderr, "usage: ztgames-demo [--headless --screenshot FILE] [--frames N]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    bool headless = false;
    std::string screenshot;
    int frames = 30;
    // An option that takes a value is matched only if another argument follows, so a trailing
    // "--frames" ends in usage().
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--headless"))
            headless = true;
        else if (!std::strcmp(argv[i], "--screenshot") && i + 1 < argc)
            screenshot = argv[++i];
        else if (!std::strcmp(argv[i], "--frames") && i + 1 < argc)
            frames = std::atoi(argv[++i]);
        else
            return usage();
    }
    if (headless && screenshot.empty()) return usage();

    pf::EventLoop loop;
    loop.makeCurrent();
    loop.setFrameRate(60);
    pf::SharedClips::registerAll();

    if (headless) {
        pf::HeadlessHost host;
        zt::demo::DemoScene scene(host.stage());
        // Let the scene settle for a few frames, then take the picture.
        int seen = 0;
        loop.addFrameListener([&] {
            // The default of 30 frames at 60 a second is about half a second; 0 stops at the first
            // frame.
            if (++seen >= frames) loop.quit(0);
        });
        loop.run();
        if (!host.saveScreenshot(screenshot)) return 1;
        std::printf("%s\n", screenshot.c_str());
        return 0;
    }

    pf::WindowHost host;
    if (!host.open({.title = "ztgames demo"})) {
        std::fprintf(stderr, "ztgames-demo: no display; try --headless --screenshot FILE\n");
        return 1;
    }
    zt::demo::DemoScene scene(host.stage());
    return loop.run();
}
