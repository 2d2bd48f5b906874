#pragma once

#include "platform/loop/Event.h"

namespace pf {

class DisplayObject;

/// The stand-in of a phone's soft keyboard: an input field that takes the
/// focus raises it, one that loses the focus lowers it.
class SoftKeyboardEvent : public Event {
  public:
    SoftKeyboardEvent(std::string type, bool bubbles = true, bool cancelable = false,
                      DisplayObject* relatedObject = nullptr, std::string triggerType = "userTriggered")
        : Event(std::move(type), bubbles, cancelable),
          relatedObject(relatedObject),
          triggerType(std::move(triggerType)) {}

    DisplayObject* relatedObject;
    std::string triggerType;

    static constexpr const char* SOFT_KEYBOARD_ACTIVATE = "softKeyboardActivate";
    static constexpr const char* SOFT_KEYBOARD_ACTIVATING = "softKeyboardActivating";
    static constexpr const char* SOFT_KEYBOARD_DEACTIVATE = "softKeyboardDeactivate";
};

}  // namespace pf
