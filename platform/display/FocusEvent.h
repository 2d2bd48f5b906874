#pragma once

#include "platform/loop/Event.h"

namespace pf {

class DisplayObject;

/// The stage's focus moved; sent to the object that lost or got it, bubbling.
class FocusEvent : public Event {
  public:
    explicit FocusEvent(std::string type, bool bubbles = true, bool cancelable = false,
                        DisplayObject* relatedObject = nullptr)
        : Event(std::move(type), bubbles, cancelable), relatedObject(relatedObject) {}

    DisplayObject* relatedObject;
    bool shiftKey = false;
    uint32_t keyCode = 0;

    static constexpr const char* FOCUS_IN = "focusIn";
    static constexpr const char* FOCUS_OUT = "focusOut";
    static constexpr const char* KEY_FOCUS_CHANGE = "keyFocusChange";
    static constexpr const char* MOUSE_FOCUS_CHANGE = "mouseFocusChange";
};

}  // namespace pf
