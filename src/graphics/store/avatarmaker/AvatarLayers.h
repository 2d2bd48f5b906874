#pragma once

#include <string>

#include "platform/display/MovieClip.h"

namespace zt {

/// The layers of an avatar preview clip: "preview_" + category (the second
/// accessory slot "preview_access1b"), their back layers (the name + "back")
/// and their colour parts (the child named after the category; "access1" in
/// both accessory slots, "body" in the body layer).
class AvatarLayers {
  public:
    /// The layer "preview_" + name, or null.
    static pf::MovieClipPtr layer(const pf::MovieClip& preview, const std::string& name);
    /// The back layer of a layer (its name + "back"), or null.
    static pf::MovieClipPtr back(const pf::MovieClip& preview, const pf::MovieClip& layer);
    /// The colour part of a layer, or null when the item has none.
    static pf::MovieClipPtr colourPart(const pf::MovieClip& layer);
    /// The category whose colours a layer's colour part holds ("access1" for both slots).
    static std::string colourName(const std::string& layerName);
    /// Puts the layer's colour part on the colour (nothing without one).
    static void setColour(const pf::MovieClip& layer, int colour);
    /// Puts a back layer on an item and colour, shown or not; hidden when it has no drawing for the item.
    static void setBack(pf::MovieClip& back, int item, int colour, bool shown = true);
    /// Frames of the layer's colour part; 0 without one.
    static int colourFrames(const pf::MovieClip& layer);
    /// The current frame of the layer's colour part; 0 without one.
    static int colour(const pf::MovieClip& layer);
    /// The first part of the name inside a clip, searched through its children, or null.
    static pf::DisplayObjectPtr findNamed(const pf::DisplayObjectContainer& clip, const std::string& name);
};

}  // namespace zt
