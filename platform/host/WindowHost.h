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
/// app, and each frame presents only the areas that changed.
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

    SDL_Window* window_ = nullptr;
    Renderer renderer_;
    bool needFullPresent_ = true;
    uint64_t presentedFrames_ = 0;
    std::vector<Rectangle> lastPresented_;
    uint64_t fdWatch_ = 0;
    std::string cursor_ = "auto";
    void* cursors_[3] = {nullptr, nullptr, nullptr};
    bool sdlStarted_ = false;
};

}  // namespace pf
