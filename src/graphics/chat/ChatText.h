#pragma once

#include <cstdint>
#include <string>

namespace pf {
class TextField;
}

namespace zt {

/// What the chat does to a text before it shows it: a text that is not valid
/// UTF-8 has its bad bytes replaced (and the caller logs it), and a long one is
/// cut to its first characters followed by "...".
class ChatText {
  public:
    ChatText() = delete;
    static constexpr size_t MAX_SHOWN = 250;

    /// The text with every malformed byte as U+FFFD; valid tells whether it was already sound.
    static std::string sanitized(const std::string& text, bool* valid = nullptr);
    /// Characters (code points) of a UTF-8 text.
    static size_t length(const std::string& text);
    /// The first n characters.
    static std::string first(const std::string& text, size_t n);
    /// Cut to MAX_SHOWN characters and "..." when longer.
    static std::string cut(const std::string& text);
    /// The text with white space at both ends removed.
    static std::string trim(const std::string& text);
    /// Upper case by the letters' own rules ("ação" to "AÇÃO").
    static std::string upper(const std::string& text);
    /// When a message was sent, in ms: the time it came with, or now when that is no number
    /// (a stored NaN would label and sort its conversation wrongly for ever).
    static double sentTime(double time, int64_t nowMs);
    /// Shows the text's first line in the field, cut with "..." to the field's width.
    static void fitLine(pf::TextField& field, const std::string& text);
};

}  // namespace zt
