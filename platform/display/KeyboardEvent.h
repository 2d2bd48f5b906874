#pragma once

#include <cstdint>

#include "platform/loop/Event.h"

namespace pf {

/// Key presses, sent to the focused object (the stage when none) and bubbling
/// to the stage. Cancel the back key's default with preventDefault().
class KeyboardEvent : public Event {
  public:
    explicit KeyboardEvent(std::string type, bool bubbles = true, bool cancelable = true,
                           uint32_t charCode = 0, uint32_t keyCode = 0)
        : Event(std::move(type), bubbles, cancelable), charCode(charCode), keyCode(keyCode) {}

    uint32_t charCode;
    uint32_t keyCode;
    int keyLocation = 0;
    bool ctrlKey = false;
    bool altKey = false;
    bool shiftKey = false;

    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr const char* KEY_UP = "keyUp";
};

}  // namespace pf
