#pragma once

#include <string>

#include "graphics/component/ConfigsDialog.h"

namespace pf {
class DisplayObjectContainer;
class MovieClip;
}  // namespace pf

namespace zt {

/// The drawings of the match options dialog: its timeline of one frame per layout and
/// orientation, and each layout's panel, buttons, rows and switches with the names the tables use.
class ConfigsDialogArt {
  public:
    /// The frames and labels of every layout (frame 1 stays empty) and the dim overlay `bgOverlay`.
    static void timeline(pf::MovieClip& dialog, bool landscape);
    /// A match layout's title, choice buttons (each with its label `buttonText`) and `secondsLeft`.
    static void matchChoices(pf::MovieClip& dialog, int frame, bool landscape,
                             const ConfigsDialog::Layout& layout);
    /// The training Scopa's mode choice: the `options` panel, `gameStart` and `back`.
    static void modeChoice(pf::MovieClip& dialog, int frame, bool landscape);
    /// The bingo voice settings: three rows with their switches, `close` and `save`.
    static void bingo(pf::MovieClip& dialog, int frame, bool landscape);
    /// Sets the text of a named text field of the container, when there is one.
    static void setText(pf::DisplayObjectContainer& parent, const std::string& name, const std::string& text);
    /// Frames of a bingo switch.
    static constexpr int SWITCH_OFF = 1, SWITCH_ON = 10, SWITCH_OFF2 = 18;
};

}  // namespace zt
