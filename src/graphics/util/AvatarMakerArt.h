#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"
#include "platform/display/MovieClip.h"

namespace zt {

/// The avatar asset movie's editor and preview symbols ("ExternalAvatarMaker",
/// "ExternalAvatarMakerPreview"): the layers of a made avatar, each with one
/// frame per item and a colour part (named after its category) with one frame
/// per colour, the editor's category strip, item panel, palette and buttons in
/// portrait (frame 1) and landscape (frame 2). Items are drawn when first shown.
class AvatarMakerArt {
  public:
    /// The preview's picture area from its origin, in its own units.
    static constexpr double PHOTO_W = 247;
    static constexpr double PHOTO_H = 354;

    /// The strip's categories, in the editor's order.
    static const std::vector<std::string>& editorCategories();
    /// How many items a category's layer holds (its frames).
    static int itemCount(const std::string& category);
    /// How many colours an item's colour part holds.
    static int colourCount(const std::string& category, int item);
    /// The palette label of an item's own colours ("hair-12"), or "" when it has none.
    static std::string ownPaletteLabel(const std::string& category, int item);
    /// The colour drawn for colour n of an item.
    static uint32_t colourOf(const std::string& category, int item, int n);

    /// A layer named `name` of the category: frame = item, colour part inside; `back` draws the
    /// parts behind the head.
    static pf::MovieClipPtr layer(const std::string& name, const std::string& category, bool back = false);
    /// A layer of the category fitted into a w × h box at the origin (the part the category shows).
    static pf::MovieClipPtr fitted(const std::string& name, const std::string& category, double w, double h,
                                   bool back = false);
    /// A palette clip named "colors": per category three pages (the category, "_b", "_c"), the
    /// items' own palettes, swatches "color" + number with frame 1 chosen and 2 not.
    static pf::MovieClipPtr palette(double gap);

    static pf::DisplayObjectPtr preview();
    static pf::DisplayObjectPtr editor();

    /// The accessory groups of "access1" (what an item is drawn as, and how the editor pairs them).
    static const std::vector<int>& earrings();
    static const std::vector<int>& glasses();
    static const std::vector<int>& hats();
    static const std::vector<int>& trinkets();

    /// Draws an item in the preview's units.
    static void draw(pf::Graphics& g, const std::string& category, int item, uint32_t colour, bool back);
};

}  // namespace zt
