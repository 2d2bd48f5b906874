#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/BitmapData.h"
#include "platform/display/Renderer.h"
#include "platform/host/Host.h"

struct SDL_Window;
union SDL_Event;

namespace pf {

/// A desktop window on SDL2. The mouse is touch point 0 (and the mouse), the
/// keyboard types into the focused field, Escape is the back key, the
/// window's shape is the stage's orientation, minimising deactivates the
/// app, and each frame presents only the areas that changed. The window
/// always fits the screen's usable area: a stage larger than that is shown
/// scaled down into the window (the stage keeps its size, and the pointer is
/// mapped back to it), so every screen lays out at the size it asked for.
class WindowHost : public Host {
  public:
    struct Options {
        std::string title = "ztgames";
        int width = 1137;
        int height = 640;
        bool resizable = true;
        bool hidden = false;
    };

    WindowHost();
    ~WindowHost() override;

    /// Opens the window; false (logged) when there is no display or SDL fails.
    bool open(const Options& options);
    bool open() { return open(Options()); }
    void close();
    bool isOpen() const { return window_ != nullptr; }
    SDL_Window* window() const { return window_; }

    /// Handles the window's pending events now (each frame does it too).
    void pumpEvents();
    /// A copy of the window's last presented picture.
    std::shared_ptr<BitmapData> presented() const;
    uint64_t presentedFrames() const { return presentedFrames_; }
    /// Window pixels per stage pixel: 1, or less when the stage's size does not fit the screen.
    double viewScale() const { return viewScale_; }
    /// The areas the last presenting frame sent to the window.
    const std::vector<Rectangle>& lastPresented() const { return lastPresented_; }
    /// Called when the user closes the window; by default the loop quits.
    std::function<void()> onCloseRequest;

  protected:
    void afterFrame() override;

  private:
    void handle(const SDL_Event& e);
    void present(const std::vector<Rectangle>& rects);
    void setCursor(const std::string& name);
    void watchDisplay();
    /// Gives the stage this size and the window the largest size of its shape, up to that one,
    /// that fits the screen's usable area, on that area (where it stood, when keepPlace and it
    /// still fits there).
    void fitOnScreen(int w, int h, bool keepPlace);
    /// The picture to copy to the window: the stage's own, or one scaled to the window.
    cairo_surface_t* windowPicture(std::vector<Rectangle>& rects);

    SDL_Window* window_ = nullptr;
    Renderer renderer_;
    bool needFullPresent_ = true;
    double viewScale_ = 1;
    int placedW_ = 0, placedH_ = 0;        // the window's size for the stage's
    int askedW_ = 0, askedH_ = 0;          // the stage's
    int requestedW_ = 0, requestedH_ = 0;  // the stage's size as the app last asked for it
    cairo_surface_t* scaled_ = nullptr;
    uint64_t presentedFrames_ = 0;
    std::vector<Rectangle> lastPresented_;
    uint64_t fdWatch_ = 0;
    std::string cursor_ = "auto";
    void* cursors_[3] = {nullptr, nullptr, nullptr};
    bool sdlStarted_ = false;
};

}  // namespace pf
