#pragma once

#include "platform/loop/Event.h"

namespace pf {

/// Text typed into a field (cancellable, before it goes in) and clicks on
/// "event:" links of a field's HTML text.
class TextEvent : public Event {
  public:
    explicit TextEvent(std::string type, bool bubbles = false, bool cancelable = false, std::string text = "")
        : Event(std::move(type), bubbles, cancelable), text(std::move(text)) {}

    std::string text;
    /// The text comes from the clipboard (a paste), not from typing.
    bool pasted = false;

    static constexpr const char* TEXT_INPUT = "textInput";
    static constexpr const char* LINK = "link";
    /// Dispatched after pasted text went in.
    static constexpr const char* PASTE = "paste";
};

}  // namespace pf
