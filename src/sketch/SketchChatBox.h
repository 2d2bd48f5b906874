#pragma once

#include <string>

namespace zt {

class SketchGameScreen;

/// The drawing table's own conversation: players' lines and system lines, coloured, also passed
/// to the shared chat panel.
class SketchChatBox {
  public:
    static constexpr uint32_t SPECIAL_COLOUR = 0xFF0000;
    static constexpr uint32_t SYSTEM_COLOUR = 0xFF6600;
    static constexpr uint32_t NAME_COLOUR = 0x15ACC6;
    static constexpr const char* SYSTEM_SENDER = "Sistema";

    explicit SketchChatBox(SketchGameScreen& table) : table_(table) {}

    void systemLine(const std::string& text, bool special);
    void playerLine(const std::string& user, const std::string& text);
    /// The conversation and its background take the height (104 free drawing, 68 guessing, 50 grown).
    void setHeight(double h);
    std::string text() const;

  private:
    void append(const std::string& line, size_t colouredChars, uint32_t colour, const std::string& sender,
                const std::string& text);
    SketchGameScreen& table_;
};

}  // namespace zt
