#pragma once

#include <functional>
#include <string>

namespace zt {

/// The developer log panel: the last 30 lines of the app's log. Kept as text
/// here; a view (when one is attached) shows it on top of the stage.
class LogPanel {
  public:
    static constexpr size_t MAX_LINES = 30;
    /// Geometry and colours of the panel's view.
    static constexpr int HEIGHT = 280;
    static constexpr unsigned BACKGROUND = 0x222222;
    static constexpr unsigned TEXT_COLOR = 0xFFFFFF;
    static constexpr double ALPHA = 0.85;

    struct View {
        std::function<void(const std::string& text)> setText;
        std::function<void(bool visible)> setVisible;
        std::function<void()> bringToFront;
    };

    /// Appends a line break and the text, keeping the last 30 lines.
    void append(const std::string& text);
    const std::string& text() const { return text_; }
    bool visible() const { return visible_; }
    void setVisible(bool v);
    void setView(View view);

  private:
    std::string text_;
    bool visible_ = false;
    View view_;
};

}  // namespace zt
