#pragma once

#include <functional>
#include <string>

#include "platform/display/MovieClip.h"

namespace zt {

/// The match-length chooser of the Buraco family table: a title, one option per
/// mode (one hand, 2000 points, 3000 points) and the countdown line. The table
/// owns the countdown; the chooser only draws and reports taps.
class BuracoDurationChooser : public pf::MovieClip {
  public:
    /// The modes the options carry, in their order.
    static constexpr int MODES[3] = {1, 2000, 3000};

    /// Builds the chooser for the screen's orientation; `onChoose` gets an option's mode.
    static std::shared_ptr<BuracoDurationChooser> make(bool landscape, std::function<void(int)> onChoose);

    /// The option child of a mode ("option_1", "option_2000", "option_3000").
    static std::string optionName(int mode) { return "option_" + std::to_string(mode); }
    /// The countdown line.
    void setSecondsText(const std::string& text);
    std::string secondsText() const;

  private:
    void build(bool landscape);
    std::function<void(int)> onChoose_;
};

}  // namespace zt
