/*
 * Shows the stage in an SDL window and feeds the window's input back to the stage. Opening the
 * window sizes it to the screen and gives the stage the services of the window system. After that,
 * the base class's frame pulse polls events, renders the stage and copies the changed parts to the
 * window surface. When the stage does not fit the screen it keeps its own size and is drawn
 * smaller by viewScale_, so pictures are multiplied by that scale and mouse positions divided by
 * it. Closing undoes all of this and may be repeated.
 */
#include "platform/host/WindowHost.h"
#include "platform/host/WindowPlacement.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cmath>
#include <cstring>

#include "platform/display/InputManager.h"
#include "platform/display/Keyboard.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Trace.h"

namespace pf {

namespace {

// SDL keeps letters, digits and F1 to F12 in unbroken runs, so an offset from the start of the run
// is enough there. Other keys are named one by one, remaining ASCII keys pass through unchanged,
// and 0 stands for a key with no code.
uint32_t keyCodeOf(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return Keyboard::A + static_cast<uint32_t>(k - SDLK_a);
    if (k >= SDLK_0 && k <= SDLK_9) return Keyboard::NUMBER_0 + static_cast<uint32_t>(k - SDLK_0);
    if (k >= SDLK_F1 && k <= SDLK_F12) return Keyboard::F1 + static_cast<uint32_t>(k - SDLK_F1);
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Keyboard::BACK;  // the phone's back key
        case SDLK_MENU:
        case SDLK_APPLICATION:
            return Keyboard::MENU;
        case SDLK_BACKSPACE:
            return Keyboard::BACKSPACE;
        case SDLK_TAB:
            return Keyboard::TAB;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Keyboard::ENTER;
        case SDLK_SPACE:
            return Keyboard::SPACE;
        case SDLK_PAGEUP:
            return Keyboard::PAGE_UP;
        case SDLK_PAGEDOWN:
            return Keyboard::PAGE_DOWN;
        case SDLK_END:
            return Keyboard::END;
        case SDLK_HOME:
            return Keyboard::HOME;
        case SDLK_LEFT:
            return Keyboard::LEFT;
        case SDLK_UP:
            return Keyboard::UP;
        case SDLK_RIGHT:
            return Keyboard::RIGHT;
        case SDLK_DOWN:
            return Keyboard::DOWN;
        case SDLK_INSERT:
            return Keyboard::INSERT;
        case SDLK_DELETE:
            return Keyboard::DELETE;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return Keyboard::SHIFT;
        case SDLK_LCTRL:
        case SDLK_RCTRL:
            return Keyboard::CONTROL;
        case SDLK_LALT:
        case SDLK_RALT:
            return Keyboard::ALTERNATE;
        default:
            return k > 0 && k < 128 ? static_cast<uint32_t>(k) : 0;
    }
}

// Gives a character for Enter, Backspace and printable ASCII, and 0 for other keys. Shift is
// applied to letters only, so "a" (97) becomes "A" (65). Typed text does not depend on this; it
// arrives as SDL_TEXTINPUT.
uint32_t charCodeOf(SDL_Keycode k, bool shift) {
    if (k == SDLK_RETURN || k == SDLK_KP_ENTER) return 13;
    if (k == SDLK_BACKSPACE) return 8;
    if (k < 32 || k >= 127) return 0;
    if (shift && k >= 'a' && k <= 'z') return static_cast<uint32_t>(k - 'a' + 'A');
    return static_cast<uint32_t>(k);
}

}  // namespace

// A starting size for the stage; open() replaces it with the size from its options.
WindowHost::WindowHost() : Host(1137, 640) {}

WindowHost::~WindowHost() {
    close();
}

// Returns true at once when a window is already open, and the new options are then ignored. A
// failure undoes what was started, so open() can be tried again.
bool WindowHost::open(const Options& options) {
    if (window_) return true;
    // SDL can imitate touches from the mouse and mouse events from touches. Both are turned off,
    // or one press would reach the stage twice.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // A click on a window that is just getting the focus is a click, as on a phone.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The stage is drawn in memory and copied to the window's own surface: on
    // Linux SDL would otherwise open a trial OpenGL context at the first
    // surface to choose how to copy, which loads a software OpenGL library
    // (tens of megabytes) on machines without a vendor driver. The
    // environment variable SDL_FRAMEBUFFER_ACCELERATION still decides.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        trace(std::string("WindowHost: no display (") + SDL_GetError() + ")");
        return false;
    }
    // Records that close() owes SDL a matching quit. The failure paths below quit by themselves
    // and clear it, so the subsystem is not released twice.
    sdlStarted_ = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    // A driver that draws nowhere is accepted when the environment names a driver, which lets the
    // window code run without a screen.
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (!std::strcmp(driver, "offscreen") || !std::strcmp(driver, "dummy")) && !asked) {
        // SDL falls back to drawing nowhere when no display answers.
        trace(std::string("WindowHost: no display (SDL found only the \"") + driver + "\" driver)");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        sdlStarted_ = false;
        return false;
    }
    Uint32 flags = 0;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               std::max(1, options.width), std::max(1, options.height), flags);
    if (!window_) {
        trace(std::string("WindowHost: cannot open a window (") + SDL_GetError() + ")");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        sdlStarted_ = false;
        return false;
    }
    // The size the app asked for, kept apart from the stage's current size, which the user or the
    // window manager may change later.
    requestedW_ = std::max(1, options.width);
    requestedH_ = std::max(1, options.height);
    fitOnScreen(requestedW_, requestedH_, false);
    StageHost host;
    // Example of the case below: the app asked for 640x1137 and the window manager made it
    // 640x1000. A turn then requests 1000x640, which is the stage on its side, and is corrected to
    // 1137x640. A square request is left out because its turn cannot be told from no change.
    host.requestSize = [this](int nw, int nh) {
        if (!window_) return;
        // A turn asks for the stage's size on its side. When the window system (or the user) changed
        // that size, the turn is of the size the app asked for: a portrait window the window manager
        // shortened would otherwise turn into a landscape stage narrower than the app's tables.
        if (nw == stage_->stageHeight() && nh == stage_->stageWidth() && nw != nh &&
            (requestedW_ != stage_->stageWidth() || requestedH_ != stage_->stageHeight())) {
            nw = requestedH_;
            nh = requestedW_;
        }
        requestedW_ = nw;
        requestedH_ = nh;
        fitOnScreen(nw, nh, true);
    };
    host.textInput = [](bool on) { on ? SDL_StartTextInput() : SDL_StopTextInput(); };
    host.getClipboard = [] {
        // SDL hands over an allocated string that must be released with SDL_free, so it is copied
        // first.
        char* text = SDL_GetClipboardText();
        std::string s = text ? text : "";
        SDL_free(text);
        return s;
    };
    host.setClipboard = [](const std::string& s) { SDL_SetClipboardText(s.c_str()); };
    host.setCursor = [this](const std::string& c) { setCursor(c); };
    host.openURL = [](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) != 0)
            trace(std::string("WindowHost: cannot open ") + url + ": " + SDL_GetError());
    };
    stage_->setHost(std::move(host));
    // SDL may start with text input on; it stays off until the stage asks for it through the host.
    SDL_StopTextInput();
    watchDisplay();
    needFullPresent_ = true;
    renderer_.invalidateAll();
    return true;
}

// Sizes the window for a w by h stage and works out the scale. The stage always gets the full w by
// h; only the window shrinks. A 1000x500 stage in an 800x400 window has scale 0.8, and the cap at
// 1 means the picture is never enlarged. With keepPlace the window's present position and size are
// passed to the placement.
void WindowHost::fitOnScreen(int w, int h, bool keepPlace) {
    w = std::max(1, w);
    h = std::max(1, h);
    SDL_Rect area;
    // SDL reports an unknown display as a negative index; the first display is used then.
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    WindowPlacement::Rect r{0, 0, w, h};
    // The usable area leaves out taskbars and the like; the full display is the fallback. If
    // neither is known, the window gets the requested size at 0,0.
    if (SDL_GetDisplayUsableBounds(display, &area) == 0 || SDL_GetDisplayBounds(display, &area) == 0) {
        WindowPlacement::Borders borders;
        // Without a window manager there are none (and SDL says it cannot tell).
        if (SDL_GetWindowBordersSize(window_, &borders.top, &borders.left, &borders.bottom, &borders.right) !=
            0)
            borders = {};
        WindowPlacement::Rect now;
        SDL_GetWindowPosition(window_, &now.x, &now.y);
        SDL_GetWindowSize(window_, &now.w, &now.h);
        r = WindowPlacement::place(w, h, {area.x, area.y, area.w, area.h}, borders,
                                   keepPlace ? &now : nullptr);
    }
    // The window's size is known here; reading it back from SDL can give the size before this
    // request while the window system has not answered yet.
    viewScale_ = std::min({1.0, static_cast<double>(r.w) / w, static_cast<double>(r.h) / h});
    // The placed size is the window's and the asked size is the stage's. handle() compares a size
    // event with the placed pair to tell the answer to this request from a change made by the
    // user.
    placedW_ = r.w;
    placedH_ = r.h;
    askedW_ = w;
    askedH_ = h;
    if (r.w != w || r.h != h)
        trace("WindowHost: " + std::to_string(w) + "x" + std::to_string(h) +
                  " does not fit the screen; shown at " + std::to_string(r.w) + "x" + std::to_string(r.h),
              TraceLevel::Info);
    SDL_SetWindowSize(window_, r.w, r.h);
    SDL_SetWindowPosition(window_, r.x, r.y);
    needFullPresent_ = true;
    // Done last, so whatever reacts to the new stage size finds the scale and the noted sizes
    // already up to date.
    stage_->setSize(w, h);
}

void WindowHost::watchDisplay() {
    // Input wakes the loop through the display connection; frames poll it too.
    SDL_SysWMinfo info;
    // SDL fills the structure only when the caller has stated the version it was built with.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window_, &info)) return;
#if defined(SDL_VIDEO_DRIVER_X11)
    // Only X11 offers its connection here. Elsewhere events wait for the next frame's poll. That
    // poll matters on X11 too, since events already read into the client's queue no longer make
    // the connection readable.
    if (info.subsystem == SDL_SYSWM_X11 && info.info.x11.display) {
        int fd = ConnectionNumber(info.info.x11.display);
        if (EventLoop* loop = EventLoop::currentOrNull())
            fdWatch_ = loop->watchFd(
                fd, FdRead, [this](int) { pumpEvents(); }, owner_);
    }
#endif
}

// Takes things down from the users to what they depend on: the watch goes before the connection it
// listens to, and cursors and window go before the video subsystem. Each handle is cleared once
// released, so a second call, such as the one from the destructor, finds nothing left to free.
void WindowHost::close() {
    if (fdWatch_)
        if (EventLoop* loop = EventLoop::currentOrNull()) loop->unwatchFd(fdWatch_);
    fdWatch_ = 0;
    // The stage is shared and can outlive this host, while the callbacks it holds point back here,
    // so they are replaced by empty ones.
    stage_->setHost(StageHost());
    for (auto*& c : cursors_) {
        if (c) SDL_FreeCursor(static_cast<SDL_Cursor*>(c));
        c = nullptr;
    }
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (scaled_) cairo_surface_destroy(scaled_);
    scaled_ = nullptr;
    viewScale_ = 1;
    if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    sdlStarted_ = false;
}

void WindowHost::setCursor(const std::string& name) {
    if (name == cursor_) return;
    cursor_ = name;
    // Picks the slot in cursors_: 1 for the hand, 2 for the text beam, and 0, the arrow, for any
    // other name.
    int index = name == "button" ? 1 : name == "ibeam" ? 2 : 0;
    // Cursors are made on first use and kept until close(). If SDL cannot make one, the cursor on
    // show stays.
    if (!cursors_[index]) {
        SDL_SystemCursor kind = index == 1   ? SDL_SYSTEM_CURSOR_HAND
                                : index == 2 ? SDL_SYSTEM_CURSOR_IBEAM
                                             : SDL_SYSTEM_CURSOR_ARROW;
        cursors_[index] = SDL_CreateSystemCursor(kind);
    }
    if (cursors_[index]) SDL_SetCursor(static_cast<SDL_Cursor*>(cursors_[index]));
}

// Reached from the frame and from the connection watch. The window is tested again before each
// event because handling one can close it.
void WindowHost::pumpEvents() {
    if (!window_) return;
    SDL_Event e;
    while (window_ && SDL_PollEvent(&e)) handle(e);
}

void WindowHost::handle(const SDL_Event& e) {
    InputManager& in = stage_->input();
    switch (e.type) {
        case SDL_QUIT:
            // A close request does not close the window here: the app's callback decides, and
            // without one the event loop is told to quit.
            if (onCloseRequest)
                onCloseRequest();
            else if (EventLoop* loop = EventLoop::currentOrNull())
                loop->quit(0);
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    // A resize makes SDL's window surface invalid; the new one has none of the old
                    // picture, so redrawing only the damage would not do.
                    needFullPresent_ = true;
                    // The size placed for the stage: the stage has the size it asked for (again, after
                    // a late answer to an earlier placement).
                    if (e.window.data1 == placedW_ && e.window.data2 == placedH_) {
                        stage_->setSize(askedW_, askedH_);
                        break;
                    }
                    // The user's (or the window manager's) size: the stage follows at the same scale.
                    placedW_ = e.window.data1;
                    placedH_ = e.window.data2;
                    // The scale stays as it was and the stage size is derived from it: a window
                    // 800 wide at scale 0.8 gives a stage 1000 wide.
                    askedW_ = static_cast<int>(std::lround(e.window.data1 / viewScale_));
                    askedH_ = static_cast<int>(std::lround(e.window.data2 / viewScale_));
                    stage_->setSize(askedW_, askedH_);
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    needFullPresent_ = true;
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    // A window that is minimised or hidden makes the stage inactive until it is
                    // restored or shown.
                    stage_->setActive(false);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    stage_->setActive(true);
                    break;
                case SDL_WINDOWEVENT_LEAVE:
                    in.pointerLeave(0);
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            // Only the left button counts. Mouse events that SDL derived from a touch are dropped,
            // since the finger events below report the same contact.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            // From window pixels to stage pixels: at scale 0.8, x 400 in the window is 500 on the
            // stage.
            in.pointerDown(e.button.x / viewScale_, e.button.y / viewScale_, 0, true);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            in.pointerUp(e.button.x / viewScale_, e.button.y / viewScale_, 0, true);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            in.pointerMove(e.motion.x / viewScale_, e.motion.y / viewScale_, 0, true);
            break;
        case SDL_MOUSEWHEEL: {
            int x = 0, y = 0;
            // The pointer position is asked for separately, because the wheel step should go to
            // whatever is under the pointer.
            SDL_GetMouseState(&x, &y);
            // One unit a notch, as a phone's runtime gives a mouse wheel: the lists decide how far
            // a unit moves them.
            in.wheel(x / viewScale_, y / viewScale_, e.wheel.y);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            // Touch screens: each finger is its own touch point, after the mouse's 0.
            int id = static_cast<int>(e.tfinger.fingerId % 1000) + 1;
            // SDL gives finger positions as fractions of the window from 0 to 1, so multiplying by
            // the stage size lands in stage pixels at any scale. A finger id of 2003 becomes touch
            // point 4.
            double x = e.tfinger.x * stage_->stageWidth(), y = e.tfinger.y * stage_->stageHeight();
            if (e.type == SDL_FINGERDOWN)
                in.pointerDown(x, y, id, false);
            else if (e.type == SDL_FINGERUP)
                in.pointerUp(x, y, id, false);
            else
                in.pointerMove(x, y, id, false);
            break;
        }
        case SDL_KEYDOWN: {
            bool ctrl = (e.key.keysym.mod & KMOD_CTRL) != 0, shift = (e.key.keysym.mod & KMOD_SHIFT) != 0,
                 alt = (e.key.keysym.mod & KMOD_ALT) != 0;
            in.keyDown(keyCodeOf(e.key.keysym.sym), charCodeOf(e.key.keysym.sym, shift), ctrl, shift, alt);
            break;
        }
        case SDL_KEYUP: {
            bool ctrl = (e.key.keysym.mod & KMOD_CTRL) != 0, shift = (e.key.keysym.mod & KMOD_SHIFT) != 0,
                 alt = (e.key.keysym.mod & KMOD_ALT) != 0;
            in.keyUp(keyCodeOf(e.key.keysym.sym), charCodeOf(e.key.keysym.sym, shift), ctrl, shift, alt);
            break;
        }
        case SDL_TEXTINPUT:
            // The characters actually typed, in UTF-8 and with the keyboard layout applied, apart
            // from the key events above.
            in.textInput(e.text.text);
            break;
        default:
            break;
    }
}

// Events go first, so the picture drawn in this frame already shows their effect. They may also
// close the window, hence the second test.
void WindowHost::afterFrame() {
    if (!window_) return;
    pumpEvents();
    if (!window_) return;
    Renderer::FrameStats stats = renderer_.renderFrame(*stage_);
    // A resized or uncovered window has lost pixels that the renderer does not know about, so the
    // whole stage is copied even if nothing was drawn. Otherwise only the areas redrawn in this
    // frame are copied, and a frame without changes costs no copy.
    if (needFullPresent_) {
        present({Rectangle(0, 0, stage_->stageWidth(), stage_->stageHeight())});
        needFullPresent_ = false;
    } else if (stats.drew) {
        present(renderer_.lastDamage());
    }
}

// Returns the picture to copy to the window. At full scale that is the renderer's own surface and
// rects stay as they are. At a smaller scale the given areas are redrawn into scaled_ and rects
// are rewritten from stage to window pixels, so the caller must use the rewritten ones. Returns
// null when there is no surface.
cairo_surface_t* WindowHost::windowPicture(std::vector<Rectangle>& rects) {
    cairo_surface_t* src = renderer_.surface();
    if (!src || viewScale_ >= 1) return src;
    SDL_Surface* target = SDL_GetWindowSurface(window_);
    if (!target) return nullptr;
    // A new picture is blank outside the areas drawn below. That works because size changes also
    // set needFullPresent_, which makes the next frame pass the whole stage.
    if (scaled_ && (cairo_image_surface_get_width(scaled_) != target->w ||
                    cairo_image_surface_get_height(scaled_) != target->h)) {
        cairo_surface_destroy(scaled_);
        scaled_ = nullptr;
    }
    if (!scaled_) scaled_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, target->w, target->h);
    cairo_surface_flush(src);
    cairo_t* cr = cairo_create(scaled_);
    for (auto& r : rects) {
        // In window pixels, widened by one for the filter's reach into the neighbours.
        const double x0 = std::floor(r.x * viewScale_) - 1, y0 = std::floor(r.y * viewScale_) - 1;
        // At scale 0.8, a rectangle from 10 to 30 covers 8 to 24 in the window and is widened to 7
        // to 25. It can then reach outside the picture; present() trims it.
        const double x1 = std::ceil(r.right() * viewScale_) + 1, y1 = std::ceil(r.bottom() * viewScale_) + 1;
        r = Rectangle(x0, y0, x1 - x0, y1 - y0);
        cairo_save(cr);
        cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
        // The clip is set before scaling, so it lies on whole window pixels and leaves no soft
        // seams between areas.
        cairo_clip(cr);
        cairo_scale(cr, viewScale_, viewScale_);
        cairo_set_source_surface(cr, src, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        // Repeats the edge pixels outward; otherwise the filter would mix transparency into the
        // picture's border.
        cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
        // Replaces the old pixels, alpha included, where the default operator would blend the new
        // frame over the last one.
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
        // Drops this area's clip and scale; without it they would add up from one rectangle to the
        // next.
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    cairo_surface_flush(scaled_);
    return scaled_;
}

// Takes areas in stage pixels, trims them to what both surfaces hold, copies them and asks SDL to
// show just those. Nothing is copied or counted when either surface is missing.
void WindowHost::present(const std::vector<Rectangle>& stageRects) {
    SDL_Surface* target = SDL_GetWindowSurface(window_);
    // A copy, because windowPicture() may rewrite the list into window pixels.
    std::vector<Rectangle> rects = stageRects;
    cairo_surface_t* src = target ? windowPicture(rects) : nullptr;
    if (!target || !src) return;
    // Cairo must finish pending drawing before its memory is read directly.
    cairo_surface_flush(src);
    const int sw = cairo_image_surface_get_width(src), sh = cairo_image_surface_get_height(src);
    const int sstride = cairo_image_surface_get_stride(src);
    unsigned char* sdata = cairo_image_surface_get_data(src);
    // Both formats put red, green and blue where the cairo picture has them, so rows can be copied
    // as they are. Other formats go through SDL's converter.
    const bool sameFormat = target->format->format == SDL_PIXELFORMAT_RGB888 ||
                            target->format->format == SDL_PIXELFORMAT_ARGB8888;
    std::vector<SDL_Rect> out;
    if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
    for (const auto& r : rects) {
        // The picture and the window can differ in size for a while around a resize. Limiting the
        // area to both keeps the copy inside their memory.
        int x0 = std::max(0, static_cast<int>(r.x)), y0 = std::max(0, static_cast<int>(r.y));
        int x1 = std::min({static_cast<int>(r.right()), sw, target->w}),
            y1 = std::min({static_cast<int>(r.bottom()), sh, target->h});
        if (x1 <= x0 || y1 <= y0) continue;
        auto* dbase = static_cast<unsigned char*>(target->pixels);
        if (sameFormat) {
            // Goes row by row, because the two surfaces may pad their rows differently.
            for (int y = y0; y < y1; ++y)
                std::memcpy(dbase + static_cast<size_t>(y) * target->pitch + static_cast<size_t>(x0) * 4,
                            sdata + static_cast<size_t>(y) * sstride + static_cast<size_t>(x0) * 4,
                            static_cast<size_t>(x1 - x0) * 4);
        } else {
            SDL_ConvertPixels(x1 - x0, y1 - y0, SDL_PIXELFORMAT_ARGB8888,
                              sdata + static_cast<size_t>(y0) * sstride + static_cast<size_t>(x0) * 4,
                              sstride, target->format->format,
                              dbase + static_cast<size_t>(y0) * target->pitch +
                                  static_cast<size_t>(x0) * target->format->BytesPerPixel,
                              target->pitch);
        }
        out.push_back(SDL_Rect{x0, y0, x1 - x0, y1 - y0});
    }
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    if (out.empty()) return;
    SDL_UpdateWindowSurfaceRects(window_, out.data(), static_cast<int>(out.size()));
    ++presentedFrames_;
    lastPresented_.clear();
    // Keeps the trimmed areas in window pixels, which at a reduced scale are not the stage
    // rectangles passed in.
    for (const auto& r : out) lastPresented_.emplace_back(r.x, r.y, r.w, r.h);
}

// Copies back what the window surface holds now, at the window's size and so already scaled.
// Returns null without a window or a surface.
std::shared_ptr<BitmapData> WindowHost::presented() const {
    if (!window_) return nullptr;
    SDL_Surface* s = SDL_GetWindowSurface(window_);
    if (!s) return nullptr;
    auto bmp = BitmapData::create(s->w, s->h, false, 0xFF000000);
    // Pixels are written behind cairo's back: this flush comes before the writing, and marking the
    // surface dirty comes after it so cairo drops anything it had cached.
    cairo_surface_flush(bmp->surface());
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    SDL_ConvertPixels(s->w, s->h, s->format->format, s->pixels, s->pitch, SDL_PIXELFORMAT_ARGB8888,
                      cairo_image_surface_get_data(bmp->surface()),
                      cairo_image_surface_get_stride(bmp->surface()));
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    // The window has no alpha: every pixel is opaque.
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(bmp->surface()) +
                                                static_cast<size_t>(y) *
                                                    cairo_image_surface_get_stride(bmp->surface()));
        for (int x = 0; x < s->w; ++x) row[x] |= 0xFF000000;
    }
    cairo_surface_mark_dirty(bmp->surface());
    bmp->touch();
    return bmp;
}

}  // namespace pf
