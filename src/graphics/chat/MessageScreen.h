#pragma once

#include <cstdint>
#include <string>

namespace zt {

/// The one-to-one message screen. Its time label serves every chat bubble and
/// conversation row, so it stands here before the screen itself.
class MessageScreen {
  public:
    /// The label of a moment (ms since 1970): "HH:MM" on today's date, else the
    /// day and the short Brazilian month name ("5 mar.").
    static std::string formatTime(int64_t ms);
    /// The same against a given "now" (ms since 1970).
    static std::string formatTime(int64_t ms, int64_t nowMs);
};

}  // namespace zt
