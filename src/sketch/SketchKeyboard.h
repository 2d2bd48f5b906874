#pragma once

#include <string>

#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/loop/EventLoop.h"

namespace zt {

class SketchGameScreen;

/// The on-screen keyboard and the guess line of the players who guess.
class SketchKeyboard {
  public:
    static constexpr size_t MAX_CHARS = 10;
    static constexpr int HOLD_TO_CLEAR_MS = 1000;

    explicit SketchKeyboard(SketchGameScreen& table) : table_(table) {}

    void prepare();
    void pressLetter(char letter);
    void backspacePressed();
    void backspaceReleased();
    void enter();
    void clearLine(bool vibrate = true);
    /// The guess line with its background and caret.
    void showGuessLine(bool on);
    void setVisible(bool on);
    void stop() { hold_.cancel(); }

    std::string line() const;
    pf::MovieClipPtr clip() const;

  private:
    std::shared_ptr<pf::TextField> input() const;
    void setLine(const std::string& text);
    void placeCaret();
    void dim(const pf::DisplayObjectPtr& key);
    SketchGameScreen& table_;
    pf::TaskHandle hold_;
};

}  // namespace zt
