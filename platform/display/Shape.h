/*
 * Makes a display object out of one Graphics drawing: the bounds, hit tests, painting and likeness
 * checks it is asked for are all answered by the drawing it owns.
 */
#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"

namespace pf {

/// A vector drawing without children or input of its own.
class Shape : public DisplayObject {
  public:
    Shape() : graphics_(this) {}
    std::string typeName() const override { return "Shape"; }

    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }

    Rectangle contentBounds() const override { return graphics_.bounds(); }
    bool hitTestContent(const Point& local, bool) const override {
        return graphics_.hitTest(local.x, local.y);
    }
    void drawContent(const RenderContext& ctx) const override { graphics_.draw(ctx); }
    // The cast is unchecked, so `other` must be a Shape; a caller has to compare the types first.
    bool drawsLike(const DisplayObject& other) const override {
        return graphics_.drawsLike(static_cast<const Shape&>(other).graphics_);
    }

  private:
    Graphics graphics_;
};

using ShapePtr = std::shared_ptr<Shape>;

}  // namespace pf
