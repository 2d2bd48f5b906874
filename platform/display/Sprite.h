#pragma once

#include <optional>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Graphics.h"

namespace pf {

class Sprite;
using SpritePtr = std::shared_ptr<Sprite>;

/// A container with its own vector drawing, button mode, a hit area and
/// dragging.
class Sprite : public DisplayObjectContainer {
  public:
    Sprite() : graphics_(this) {}
    std::string typeName() const override { return "Sprite"; }

    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }

    /// Shows the hand cursor over the sprite (window host).
    bool buttonMode() const { return buttonMode_; }
    void setButtonMode(bool v) { buttonMode_ = v; }
    bool useHandCursor() const { return useHandCursor_; }
    void setUseHandCursor(bool v) { useHandCursor_ = v; }
    /// Another sprite whose drawn shape is where this sprite takes touches,
    /// instead of its own drawing. It may be hidden.
    const SpritePtr& hitArea() const { return hitArea_; }
    void setHitArea(SpritePtr area);

    /// Follows the pointer from now on, keeping the offset (or centred with
    /// lockCenter), with x and y kept inside bounds (parent space).
    void startDrag(bool lockCenter = false, std::optional<Rectangle> bounds = std::nullopt);
    void stopDrag();
    /// The object under the pointer when the drag ended (or now, while dragging).
    DisplayObject* dropTarget() const;

    Rectangle contentBounds() const override { return graphics_.bounds(); }
    bool hitTestContent(const Point& local, bool) const override {
        return graphics_.hitTest(local.x, local.y);
    }
    void drawContent(const RenderContext& ctx) const override { graphics_.draw(ctx); }
    bool drawsLike(const DisplayObject& other) const override {
        return graphics_.drawsLike(static_cast<const Sprite&>(other).graphics_);
    }

  private:
    friend class InputManager;
    Graphics graphics_;
    bool buttonMode_ = false;
    bool useHandCursor_ = true;
    SpritePtr hitArea_;
    DisplayRef dropTarget_;
};

}  // namespace pf
