#pragma once

#include <memory>
#include <string>

#include "platform/display/BitmapData.h"
#include "platform/display/InputManager.h"
#include "platform/display/Renderer.h"
#include "platform/host/Host.h"

namespace pf {

class DisplayObject;

/// A host without a display: the stage runs on the loop's frames and is
/// drawn only when asked (a picture, a PNG, or a frame of the incremental
/// renderer). Tests drive it with taps, keys and typed text.
class HeadlessHost : public Host {
  public:
    explicit HeadlessHost(int width = 1137, int height = 640);
    ~HeadlessHost() override;

    /// A full picture of the stage now.
    std::shared_ptr<BitmapData> render() const;
    /// Writes the picture as PNG; false (logged) when it cannot.
    bool saveScreenshot(const std::string& path) const;
    /// A frame of the incremental renderer, as the window host draws it.
    Renderer::FrameStats renderFrame() { return renderer_.renderFrame(*stage_); }
    Renderer& renderer() { return renderer_; }

    void resize(int width, int height) { stage_->setSize(width, height); }

    void pointerDown(double x, double y, int id = 0) { stage_->input().pointerDown(x, y, id, id == 0); }
    void pointerMove(double x, double y, int id = 0) { stage_->input().pointerMove(x, y, id, id == 0); }
    void pointerUp(double x, double y, int id = 0) { stage_->input().pointerUp(x, y, id, id == 0); }
    /// Press and release at one point.
    void tap(double x, double y);
    /// Taps the middle of the object's visible bounds; false when it is not on the stage.
    bool tapObject(const DisplayObject& object);
    /// The stage point in the middle of the object's bounds.
    static Point centerOf(const DisplayObject& object);
    /// Key down and up; false when the key's default was prevented.
    bool pressKey(uint32_t keyCode, uint32_t charCode = 0, bool ctrl = false, bool shift = false);
    /// Types the text into the focused field.
    void typeText(const std::string& text) { stage_->input().textInput(text); }

  private:
    Renderer renderer_;
};

}  // namespace pf
