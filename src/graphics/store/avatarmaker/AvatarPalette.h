#pragma once

#include <optional>

#include "platform/display/MovieClip.h"

namespace zt {

class AvatarMakerScreen;

/// The colour side of the avatar editor: the palette of the current layer
/// and item with its pages of five swatches, the current colour marked and a
/// new one applied, and the head's skin colour passed to the body and to
/// skin-coloured items.
class AvatarPalette {
  public:
    explicit AvatarPalette(AvatarMakerScreen& editor);

    /// Chooses and shows the palette for the current layer (and item), then arrows, marks and skin.
    void updateColor(std::optional<int> item = std::nullopt);
    /// Page arrows and the palette frame of the current page.
    void selectPallette();
    /// Marks the current colour among the page's swatches and arms the others.
    void updateSelectedColor();
    bool hasAditionalPallettes(std::optional<int> item = std::nullopt) const;
    /// Applies a colour to the current layer and its back layer.
    void selectColor(int colour);
    void pageLeftColor();
    void pageRightColor();

    /// The page of the palette, 0 to 2.
    int currentColorPage = 0;

  private:
    pf::MovieClipPtr colors() const;
    /// The current layer's colour part; for hair without one, the hair back layer's.
    pf::MovieClipPtr colourSource() const;
    void passSkinColour();

    AvatarMakerScreen& editor_;
};

}  // namespace zt
