/*
 * Reaches the parts of an avatar preview by their names: a layer's frame is the item, and the
 * frame of the colour clip inside it is the colour. It keeps no state, and a missing colour clip
 * is skipped or reads as 0.
 */
#include "graphics/store/avatarmaker/AvatarLayers.h"

namespace zt {

pf::MovieClipPtr AvatarLayers::layer(const pf::MovieClip& preview, const std::string& name) {
    return preview.getChild<pf::MovieClip>("preview_" + name);
}

// The back is a sibling of the layer, not its child: "preview_hair" pairs with "preview_hairback".
pf::MovieClipPtr AvatarLayers::back(const pf::MovieClip& preview, const pf::MovieClip& layer) {
    return preview.getChild<pf::MovieClip>(layer.name() + "back");
}

// "preview_hairback" becomes "hair", and "preview_access1b" becomes "access1", so both drawings of
// an item share one colour name. The length test keeps a bare "back" from turning into an empty
// name.
std::string AvatarLayers::colourName(const std::string& layerName) {
    std::string n = layerName.rfind("preview_", 0) == 0 ? layerName.substr(8) : layerName;
    if (n.size() > 4 && n.compare(n.size() - 4, 4, "back") == 0) n = n.substr(0, n.size() - 4);
    if (n == "access1b") n = "access1";
    return n;
}

pf::MovieClipPtr AvatarLayers::colourPart(const pf::MovieClip& layer) {
    return layer.getChild<pf::MovieClip>(colourName(layer.name()));
}

void AvatarLayers::setColour(const pf::MovieClip& layer, int colour) {
    if (auto part = colourPart(layer)) part->gotoAndStop(colour);
}

void AvatarLayers::setBack(pf::MovieClip& back, int item, int colour, bool shown) {
    // A back layer without a drawing for the item would show its last one.
    if (item > back.totalFrames()) {
        back.setVisible(false);
        return;
    }
    // An item of 0 or less keeps the present frame. The colour is set after the move, so that it
    // applies to the new item's drawing.
    if (item > 0) back.gotoAndStop(item);
    back.setVisible(shown);
    setColour(back, colour);
}

int AvatarLayers::colourFrames(const pf::MovieClip& layer) {
    auto part = colourPart(layer);
    return part ? part->totalFrames() : 0;
}

// Frames count from 1, so 0 can only mean that the layer has no colour clip.
int AvatarLayers::colour(const pf::MovieClip& layer) {
    auto part = colourPart(layer);
    return part ? part->currentFrame() : 0;
}

// A direct child wins over deeper ones; after that the first branch holding the name wins,
// whatever its depth.
pf::DisplayObjectPtr AvatarLayers::findNamed(const pf::DisplayObjectContainer& clip,
                                             const std::string& name) {
    if (auto o = clip.getChildByName(name)) return o;
    for (const auto& child : clip.children())
        if (auto sub = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(child))
            if (auto o = findNamed(*sub, name)) return o;
    return nullptr;
}

}  // namespace zt
