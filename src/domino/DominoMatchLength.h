#pragma once

#include <memory>

#include "graphics/component/ConfigsCountdown.h"

namespace zt {

class ConfigsDialog;
class DominoGameScreen;

/// The training table's question of the match length (50 or 100 points) when the level dialog does
/// not ask it: the options dialog with its countdown, the time-out choosing 50. The game goes on
/// meanwhile; the table owns it and takes the chosen length.
class DominoMatchLength {
  public:
    explicit DominoMatchLength(DominoGameScreen& table);
    ~DominoMatchLength();
    DominoMatchLength(const DominoMatchLength&) = delete;
    DominoMatchLength& operator=(const DominoMatchLength&) = delete;

    /// Shows the dialog, replacing one still open.
    void ask();
    /// Takes the dialog and its countdown away; a late tap chooses nothing.
    void remove();
    const std::shared_ptr<ConfigsDialog>& dialog() const { return dialog_; }

  private:
    /// Ten ticks of a second; the game goes on meanwhile.
    void startCountdown();
    void choose(int points);

    DominoGameScreen& table_;
    std::shared_ptr<ConfigsDialog> dialog_;
    ConfigsCountdown countdown_;
};

}  // namespace zt
