/*
 * Carries one touch or mouse contact through the event system, as plain data with public fields.
 * The constructor takes the type, the contact and its local position; the stage position, contact
 * size, pressure, related object and modifier keys start at defaults and are filled in afterwards
 * by whoever sends the event.
 */
#pragma once

#include "platform/loop/Event.h"

namespace pf {

class DisplayObject;

/// Touch point events. The window host reports the mouse as touch point 0.
class TouchEvent : public Event {
  public:
    explicit TouchEvent(std::string type, bool bubbles = true, bool cancelable = false, int touchPointID = 0,
                        bool isPrimaryTouchPoint = true, double localX = 0, double localY = 0)
        : Event(std::move(type), bubbles, cancelable),
          touchPointID(touchPointID),
          isPrimaryTouchPoint(isPrimaryTouchPoint),
          localX(localX),
          localY(localY) {}

    // The mouse is 0; the window host numbers fingers from 1 and reports them as not primary.
    int touchPointID;
    bool isPrimaryTouchPoint;
    double localX;
    double localY;
    double stageX = 0;
    double stageY = 0;
    double sizeX = 1;
    double sizeY = 1;
    double pressure = 1;
    // A plain pointer that the event does not own.
    DisplayObject* relatedObject = nullptr;
    bool ctrlKey = false;
    bool altKey = false;
    bool shiftKey = false;

    static constexpr const char* TOUCH_BEGIN = "touchBegin";
    static constexpr const char* TOUCH_END = "touchEnd";
    static constexpr const char* TOUCH_MOVE = "touchMove";
    static constexpr const char* TOUCH_TAP = "touchTap";
    static constexpr const char* TOUCH_OVER = "touchOver";
    static constexpr const char* TOUCH_OUT = "touchOut";
    static constexpr const char* TOUCH_ROLL_OVER = "touchRollOver";
    static constexpr const char* TOUCH_ROLL_OUT = "touchRollOut";
};

}  // namespace pf
