#pragma once

#include "platform/loop/Event.h"

namespace pf {

/// Gestures the stage recognises from touch points: a long press is a press
/// held still for the stage's long-press time.
class GestureEvent : public Event {
  public:
    explicit GestureEvent(std::string type, bool bubbles = true, double localX = 0, double localY = 0)
        : Event(std::move(type), bubbles, false), localX(localX), localY(localY) {}

    double localX;
    double localY;
    double stageX = 0;
    double stageY = 0;
    int touchPointID = 0;

    static constexpr const char* GESTURE_LONG_PRESS = "gestureLongPress";
};

}  // namespace pf
