#pragma once

#include "platform/loop/Event.h"

namespace pf {

class DisplayObject;

/// Pointer events of the mouse (and of the primary touch point, which the
/// stage also reports as mouse events).
class MouseEvent : public Event {
  public:
    explicit MouseEvent(std::string type, bool bubbles = true, bool cancelable = false, double localX = 0,
                        double localY = 0, DisplayObject* relatedObject = nullptr)
        : Event(std::move(type), bubbles, cancelable),
          localX(localX),
          localY(localY),
          relatedObject(relatedObject) {}

    /// Nothing to do here: the renderer draws what changed on every frame.
    void updateAfterEvent() {}

    double localX;
    double localY;
    double stageX = 0;
    double stageY = 0;
    DisplayObject* relatedObject;
    bool buttonDown = false;
    bool ctrlKey = false;
    bool altKey = false;
    bool shiftKey = false;
    int delta = 0;

    static constexpr const char* CLICK = "click";
    static constexpr const char* DOUBLE_CLICK = "doubleClick";
    static constexpr const char* MOUSE_DOWN = "mouseDown";
    static constexpr const char* MOUSE_UP = "mouseUp";
    static constexpr const char* MOUSE_MOVE = "mouseMove";
    static constexpr const char* MOUSE_OVER = "mouseOver";
    static constexpr const char* MOUSE_OUT = "mouseOut";
    static constexpr const char* ROLL_OVER = "rollOver";
    static constexpr const char* ROLL_OUT = "rollOut";
    static constexpr const char* MOUSE_WHEEL = "mouseWheel";
    static constexpr const char* RELEASE_OUTSIDE = "releaseOutside";
};

}  // namespace pf
