#include <gtest/gtest.h>

#include <cstdlib>

#include "DemoScene.h"
#include "platform/display/Keyboard.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/SharedClips.h"
#include "platform/display/Sprite.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/WindowHost.h"
#include "platform/loop/Trace.h"
#include "support/ManualLoop.h"
#include "support/XvfbDisplay.h"

// The system headers last: X11 defines macros such as None.
#include <SDL.h>
#include <SDL_syswm.h>
#if defined(ZT_HAVE_X11)
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#endif

using namespace pf;

namespace {

#if defined(ZT_HAVE_X11)
int ignoreXErrors(Display*, XErrorEvent*) {
    return 0;
}

/// The real X side of the window: its pixels and synthetic input.
class XWindow {
  public:
    XWindow(const std::string& display, SDL_Window* sdl) {
        dpy_ = XOpenDisplay(display.c_str());
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (SDL_GetWindowWMInfo(sdl, &info) && info.subsystem == SDL_SYSWM_X11) win_ = info.info.x11.window;
        XSetErrorHandler(ignoreXErrors);
    }
    ~XWindow() {
        if (dpy_) XCloseDisplay(dpy_);
    }
    bool ok() const { return dpy_ && win_; }

    void send(int type, int x, int y, unsigned button = 1, unsigned keycode = 0) {
        XEvent e{};
        e.type = type;
        if (type == MotionNotify) {
            e.xmotion.window = win_;
            e.xmotion.root = DefaultRootWindow(dpy_);
            e.xmotion.x = x;
            e.xmotion.y = y;
            e.xmotion.same_screen = True;
        } else if (type == ButtonPress || type == ButtonRelease) {
            e.xbutton.window = win_;
            e.xbutton.root = DefaultRootWindow(dpy_);
            e.xbutton.x = x;
            e.xbutton.y = y;
            e.xbutton.button = button;
            e.xbutton.same_screen = True;
            e.xbutton.state = type == ButtonRelease ? Button1Mask : 0;
        } else {
            e.xkey.window = win_;
            e.xkey.root = DefaultRootWindow(dpy_);
            e.xkey.keycode = keycode;
            e.xkey.same_screen = True;
        }
        long mask = type == MotionNotify    ? PointerMotionMask
                    : type == ButtonPress   ? ButtonPressMask
                    : type == ButtonRelease ? ButtonReleaseMask
                    : type == KeyPress      ? KeyPressMask
                                            : KeyReleaseMask;
        XSendEvent(dpy_, win_, True, mask, &e);
        // Once this connection's round trip is back, the server has delivered the event.
        XSync(dpy_, False);
    }
    void key(KeySym sym) {
        unsigned code = XKeysymToKeycode(dpy_, sym);
        send(KeyPress, 0, 0, 0, code);
        send(KeyRelease, 0, 0, 0, code);
    }
    /// A size the window system gives the window, as a window manager does.
    void resize(int w, int h) {
        XResizeWindow(dpy_, win_, static_cast<unsigned>(w), static_cast<unsigned>(h));
        XFlush(dpy_);
    }
    /// The window's pixels as the X server holds them.
    std::shared_ptr<BitmapData> capture(int w, int h) {
        XSync(dpy_, False);
        XImage* img = XGetImage(dpy_, win_, 0, 0, static_cast<unsigned>(w), static_cast<unsigned>(h),
                                AllPlanes, ZPixmap);
        if (!img) return nullptr;
        auto bmp = BitmapData::create(w, h, false, 0xFF000000);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) bmp->setPixel32(x, y, 0xFF000000 | (XGetPixel(img, x, y) & 0xFFFFFF));
        XDestroyImage(img);
        return bmp;
    }

  private:
    Display* dpy_ = nullptr;
    Window win_ = 0;
};
#endif

int differingPixels(const BitmapData& a, const BitmapData& b) {
    if (a.width() != b.width() || a.height() != b.height()) return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if ((a.getPixel32(x, y) & 0xFFFFFF) != (b.getPixel32(x, y) & 0xFFFFFF)) ++n;
    return n;
}

class WindowHostTest : public zt::test::ManualLoopTest {
  protected:
    void SetUp() override {
        if (!xvfb.ok()) GTEST_SKIP() << "skipped: " << xvfb.why();
        setenv("DISPLAY", xvfb.name().c_str(), 1);
        SharedClips::registerAll();
        ml.loop.setFrameRate(30);
    }
    /// Whatever the window system answered the host and this test so far is handled: a round trip on
    /// the host's own display connection (the server answers it after every event it sent before),
    /// then the host's events and what they set going.
    void settleWindow(WindowHost& host) {
#if defined(ZT_HAVE_X11)
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (SDL_GetWindowWMInfo(host.window(), &info) && info.subsystem == SDL_SYSWM_X11)
            XSync(info.info.x11.display, False);
#endif
        host.pumpEvents();
        ml.settle();
    }
    zt::test::XvfbDisplay xvfb;
};

TEST_F(WindowHostTest, ShowsTheDemoTakesAClickAndPresentsWhatTheHeadlessHostRenders) {
    WindowHost host;
    ASSERT_TRUE(host.open({.title = "test", .width = 1137, .height = 640, .resizable = false}));
    zt::demo::DemoScene scene(host.stage());
    advance(200);
    ASSERT_TRUE(pumpUntil([&] { return host.presentedFrames() > 0; }, 20000));
    EXPECT_EQ(host.stage().stageWidth(), 1137);
    EXPECT_EQ(host.stage().stageHeight(), 640);

    Point c = HeadlessHost::centerOf(scene.countButton());
#if defined(ZT_HAVE_X11)
    XWindow x(xvfb.name(), host.window());
    ASSERT_TRUE(x.ok());
    // On a loaded machine the window may still be settling when the first event goes out and
    // that event is lost: move the pointer until the stage has seen it, then click once.
    const int cx = static_cast<int>(c.x), cy = static_cast<int>(c.y);
    auto pointerSeen = [&] {
        return static_cast<int>(host.stage().mouseX()) == cx && static_cast<int>(host.stage().mouseY()) == cy;
    };
    for (int attempt = 0; attempt < 100 && !pointerSeen(); ++attempt) {
        x.send(MotionNotify, cx, cy);
        settleWindow(host);
    }
    ASSERT_TRUE(pointerSeen()) << "the pointer never reached the stage";
    x.send(ButtonPress, cx, cy);
    x.send(ButtonRelease, cx, cy);
#else
    host.stage().input().pointerMove(c.x, c.y);
    host.stage().input().pointerDown(c.x, c.y);
    host.stage().input().pointerUp(c.x, c.y);
#endif
    ASSERT_TRUE(pumpUntil([&] { return scene.taps() == 1; }, 20000)) << "the click did not reach the stage";
    const uint64_t before = host.presentedFrames();
    advance(200);
    ASSERT_TRUE(pumpUntil([&] { return host.presentedFrames() > before; }, 20000));
    // Only the changed areas went to the window: the button and its label, not the whole table.
    double area = 0;
    for (const auto& r : host.lastPresented()) area += r.width * r.height;
    EXPECT_LT(area, 1137 * 640 / 4);

    // The same scene with the same tap on the headless host.
    HeadlessHost twin;
    zt::demo::DemoScene twinScene(twin.stage());
    twin.stage().input().pointerMove(c.x, c.y);
    twin.tap(c.x, c.y);
    ASSERT_EQ(twinScene.taps(), 1);
    advance(100);
    auto expected = twin.render();
    auto presented = host.presented();
    ASSERT_NE(presented, nullptr);
    EXPECT_EQ(differingPixels(*presented, *expected), 0);
#if defined(ZT_HAVE_X11)
    auto onScreen = x.capture(1137, 640);
    ASSERT_NE(onScreen, nullptr);
    EXPECT_EQ(differingPixels(*onScreen, *expected), 0);
#endif

    // Nothing changes: nothing more is presented.
    const uint64_t settled = host.presentedFrames();
    advance(500);
    settleWindow(host);
    advance(100);
    EXPECT_EQ(host.presentedFrames(), settled);
}

TEST_F(WindowHostTest, EscapeIsTheBackKeyAndTheShapeIsTheOrientation) {
    WindowHost host;
    ASSERT_TRUE(host.open({.width = 800, .height = 480}));
    std::vector<uint32_t> keys;
    host.stage().addEventListener(KeyboardEvent::KEY_DOWN,
                                  [&](Event& e) { keys.push_back(static_cast<KeyboardEvent&>(e).keyCode); });
    advance(100);
#if defined(ZT_HAVE_X11)
    XWindow x(xvfb.name(), host.window());
    ASSERT_TRUE(x.ok());
    x.key(XK_Escape);
    ASSERT_TRUE(pumpUntil([&] { return !keys.empty(); }, 20000));
    EXPECT_EQ(keys[0], Keyboard::BACK);
#endif
    EXPECT_EQ(host.stage().aspectRatio(), "landscape");
    host.stage().setAspectRatio("portrait");
    EXPECT_EQ(host.stage().stageWidth(), 480);
    EXPECT_EQ(host.stage().stageHeight(), 800);
    int w = 0, h = 0;
    SDL_GetWindowSize(host.window(), &w, &h);
    EXPECT_EQ(w, 480);
    EXPECT_EQ(h, 800);
    advance(100);
    ASSERT_TRUE(pumpUntil([&] { return host.presentedFrames() > 0; }, 20000));
    host.close();
    EXPECT_FALSE(host.isOpen());
}

TEST_F(WindowHostTest, APortraitStageLargerThanTheScreenIsShownScaledIntoAWindowThatFitsIt) {
    // The display is 1280x800: the portrait design size does not fit it.
    WindowHost host;
    ASSERT_TRUE(host.open({.width = 640, .height = 1137}));
    auto onScreen = [&] {
        int x = 0, y = 0, w = 0, h = 0;
        SDL_GetWindowPosition(host.window(), &x, &y);
        SDL_GetWindowSize(host.window(), &w, &h);
        return x >= 0 && y >= 0 && x + w <= 1280 && y + h <= 800;
    };
    EXPECT_TRUE(onScreen());
    // The screens keep the size they were drawn for; the window shows it smaller.
    EXPECT_EQ(host.stage().stageWidth(), 640);
    EXPECT_EQ(host.stage().stageHeight(), 1137);
    const double k = host.viewScale();
    EXPECT_LT(k, 1.0);
    EXPECT_NEAR(k, 800.0 / 1137, 0.01);

    // A button in the bottom right corner of the stage is drawn and clicked where the window shows it.
    auto button = std::make_shared<Sprite>();
    button->graphics().beginFill(0xFF0000);
    button->graphics().drawRect(0, 0, 100, 100);
    button->setX(520);
    button->setY(1020);
    int clicks = 0;
    button->addEventListener(MouseEvent::CLICK, [&](Event&) { ++clicks; });
    host.stage().addChild(button);
    advance(200);
    ASSERT_TRUE(pumpUntil([&] { return host.presentedFrames() > 0; }, 20000));
    const int cx = static_cast<int>(570 * k), cy = static_cast<int>(1070 * k);
    auto shown = host.presented();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getPixel32(cx, cy) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(shown->getPixel32(static_cast<int>(400 * k), cy) & 0xFFFFFF, 0xFFFFFFu);
#if defined(ZT_HAVE_X11)
    XWindow x(xvfb.name(), host.window());
    ASSERT_TRUE(x.ok());
    auto pointerSeen = [&] {
        return std::abs(host.stage().mouseX() - 570) < 2 && std::abs(host.stage().mouseY() - 1070) < 2;
    };
    for (int attempt = 0; attempt < 100 && !pointerSeen(); ++attempt) {
        x.send(MotionNotify, cx, cy);
        settleWindow(host);
    }
    ASSERT_TRUE(pointerSeen()) << "the pointer reached the stage at " << host.stage().mouseX() << ","
                               << host.stage().mouseY();
    x.send(ButtonPress, cx, cy);
    x.send(ButtonRelease, cx, cy);
    EXPECT_TRUE(pumpUntil([&] { return clicks == 1; }, 20000)) << "the click did not reach the button";
#endif

    // Turned to landscape (entering a table) from the right of the screen, it is still whole on it,
    // and the landscape design size fits as it is.
    SDL_SetWindowPosition(host.window(), 900, 0);
    host.stage().setAspectRatio("landscape");
    EXPECT_EQ(host.stage().aspectRatio(), "landscape");
    EXPECT_EQ(host.stage().stageWidth(), 1137);
    EXPECT_EQ(host.stage().stageHeight(), 640);
    EXPECT_EQ(host.viewScale(), 1.0);
    EXPECT_TRUE(onScreen());
    // Back to portrait: the stage is the design size again, whatever the window system answers late.
    host.stage().setAspectRatio("portrait");
    advance(200);
    settleWindow(host);
    EXPECT_EQ(host.stage().stageWidth(), 640);
    EXPECT_EQ(host.stage().stageHeight(), 1137);
    EXPECT_TRUE(onScreen());
    host.close();
}

#if defined(ZT_HAVE_X11)
TEST_F(WindowHostTest, AWindowTheWindowSystemShortenedTurnsIntoTheWholeLandscapeSize) {
    WindowHost host;
    ASSERT_TRUE(host.open({.width = 640, .height = 1137}));
    const double k = host.viewScale();
    int w = 0, h = 0;
    SDL_GetWindowSize(host.window(), &w, &h);
    // A window manager keeps the window out of its panels: a few rows shorter than placed. The stage
    // follows at the same scale.
    XWindow x(xvfb.name(), host.window());
    ASSERT_TRUE(x.ok());
    x.resize(w, h - 20);
    ASSERT_TRUE(pumpUntil([&] { return host.stage().stageHeight() < 1137; }, 20000))
        << "the window system never answered the smaller size";
    EXPECT_EQ(host.stage().stageWidth(), 640);
    EXPECT_NEAR(host.stage().stageHeight(), (h - 20) / k, 1);
    // Entering a table turns the window: the table's whole design size, not the shortened one on its
    // side, which would leave a band of the window under the table.
    host.stage().setAspectRatio("landscape");
    EXPECT_EQ(host.stage().stageWidth(), 1137);
    EXPECT_EQ(host.stage().stageHeight(), 640);
    settleWindow(host);
    EXPECT_EQ(host.stage().stageWidth(), 1137);
    EXPECT_EQ(host.stage().stageHeight(), 640);
    host.close();
}
#endif

TEST(WindowHostWithoutDisplay, OpeningFailsWithALogLine) {
    zt::test::ManualLoop ml;
    const char* old = getenv("DISPLAY");
    std::string saved = old ? old : "";
    setenv("DISPLAY", ":9999", 1);
    std::vector<std::string> lines;
    auto prev = setTraceSink([&](const std::string& l) { lines.push_back(l); });
    WindowHost host;
    EXPECT_FALSE(host.open());
    setTraceSink(prev);
    if (old)
        setenv("DISPLAY", saved.c_str(), 1);
    else
        unsetenv("DISPLAY");
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines[0].find("WindowHost"), std::string::npos);
}

}  // namespace
