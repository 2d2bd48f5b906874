#pragma once

#include <string>

#include "platform/display/MovieClip.h"

namespace zt {

class SketchGameScreen;

/// The palette and the tool buttons of the drawing table.
class SketchTools {
  public:
    explicit SketchTools(SketchGameScreen& table) : table_(table) {}

    /// Wires the swatches and tool buttons; swatch 12 shows as selected (the canvas draws black
    /// until a swatch is chosen).
    void prepare();
    /// Selects swatch n (1 to 13): the canvas takes its colour.
    void selectSwatch(int n);
    /// Each tool button shows its second frame when its tool is the canvas's.
    void refreshToolButtons();
    /// Palette and tools take the flag's visibility, the keyboard the opposite.
    void showDrawingTools(bool on);
    /// Moves the six buttons and the swatches to their places for a canvas state, one after another
    /// on the animation queue.
    void moveTo(bool big);

    int selectedSwatch() const { return selected_; }
    pf::MovieClipPtr swatch(int n) const;
    static const char* const BUTTONS[6];

  private:
    void highlight(int n);
    SketchGameScreen& table_;
    int selected_ = 12;
};

}  // namespace zt
