/*
 * Keeps the colour palette in step with the editor's current layer and type. updateColor picks the
 * palette frame, then selectPallette settles the page and arrows, and updateSelectedColor marks
 * the current swatch and arms the others. That order matters because the swatches are looked up on
 * the palette frame just chosen. Tapping a swatch runs selectColor, which updates the preview and
 * refreshes the marks; for the head, the colour also goes on to other layers through
 * passSkinColour.
 */
#include "graphics/store/avatarmaker/AvatarPalette.h"

#include "graphics/menu/MenuTap.h"
#include "graphics/store/avatarmaker/AvatarLayers.h"
#include "graphics/store/avatarmaker/AvatarMakerScreen.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/MouseEvent.h"

namespace zt {

AvatarPalette::AvatarPalette(AvatarMakerScreen& editor) : editor_(editor) {}

pf::MovieClipPtr AvatarPalette::colors() const {
    return editor_.part<pf::MovieClip>("colors");
}

// The number of frames in the returned part is the number of colours, and its current frame is the
// colour in use. Null means there is nothing to colour.
pf::MovieClipPtr AvatarPalette::colourSource() const {
    auto layer = editor_.currentLayer;
    if (!layer) return nullptr;
    if (auto part = AvatarLayers::colourPart(*layer)) return part;
    auto preview = editor_.preview();
    if (editor_.currentType == "hair" && preview)
        if (auto back = AvatarLayers::back(*preview, *layer)) return AvatarLayers::colourPart(*back);
    return nullptr;
}

// Tells whether the type may have more than one page; selectPallette still checks the number of
// colours. Clothes qualify only on frames 12 and 13, the same two that passSkinColour tints. For
// access1 the first slot is examined, or the item passed in.
bool AvatarPalette::hasAditionalPallettes(std::optional<int> item) const {
    const std::string& type = editor_.currentType;
    if (type == "hair" || type == "face" || type == "beard" || type == "access2" || type == "head")
        return true;
    auto preview = editor_.preview();
    if (!preview) return false;
    if (type == "clothes") {
        auto clothes = AvatarLayers::layer(*preview, "clothes");
        return clothes && (clothes->currentFrame() == 12 || clothes->currentFrame() == 13);
    }
    if (type == "access1") {
        auto first = AvatarLayers::layer(*preview, "access1");
        const bool worn = first && (first->currentFrame() == 74 || first->currentFrame() == 75);
        return worn || (item && (*item == 74 || *item == 75));
    }
    return false;
}

// With an item, a palette frame labelled for it, such as "hair-12", is preferred over the general
// "hair" one. Without an item, the general frame of the type is shown. If the general label is
// needed but missing, the method returns before the arrows and marks are refreshed.
void AvatarPalette::updateColor(std::optional<int> item) {
    auto palette = colors();
    auto layer = editor_.currentLayer;
    if (!palette || !layer) return;
    const std::string& type = editor_.currentType;
    auto part = AvatarLayers::colourPart(*layer);
    if (item) {
        if (part) {
            palette->setVisible(part->totalFrames() > 1);
            const std::string own = type + "-" + std::to_string(*item);
            if (palette->frameOfLabel(own) > 0) {
                palette->gotoAndStop(own);
                editor_.currentColor = 1;
                currentColorPage = 0;
                palette->setVisible(true);
            } else if (type != "bgcolor" && type != "costume") {
                const std::string shown = palette->currentFrameLabel();
                // A palette already on this type's first or second page stays there, so trying
                // another item of the type keeps the page and colour. Coming from another type
                // starts again at colour 1 on page 0.
                if (shown != type && shown != type + "_b") {
                    if (palette->frameOfLabel(type) == 0) return;
                    palette->gotoAndStop(type);
                    editor_.currentColor = 1;
                    currentColorPage = 0;
                    palette->setVisible(true);
                }
            } else {
                palette->setVisible(false);
            }
        }
    } else {
        const std::string label = type == "bgcolor" ? "bgcolor-1" : type;
        if (palette->frameOfLabel(label) == 0) return;
        palette->gotoAndStop(label);
        palette->setVisible(true);
    }
    // A hair whose colours sit on its back layer still has its palette.
    auto source = colourSource();
    // This overrides the visibility set above: a part with a single colour offers no choice, so
    // its palette is hidden.
    palette->setVisible(source && source->totalFrames() > 1);
    selectPallette();
    updateSelectedColor();
    if (type == "head") passSkinColour();
}

void AvatarPalette::selectPallette() {
    auto palette = colors();
    auto left = editor_.part<pf::DisplayObject>("btn_left_color");
    auto right = editor_.part<pf::DisplayObject>("btn_right_color");
    auto part = colourSource();
    auto show = [](const pf::DisplayObjectPtr& o, bool on) {
        if (o) o->setVisible(on);
    };
    // Without further pages the page number goes back to 0; otherwise updateSelectedColor would
    // look for swatches of a page that is not shown.
    if (!palette || !part || !hasAditionalPallettes() || part->totalFrames() <= 1) {
        show(left, false);
        show(right, false);
        currentColorPage = 0;
        return;
    }
    const std::string& type = editor_.currentType;
    const int colours = part->totalFrames();
    const std::string own = type + "-" + std::to_string(editor_.currentLayer->currentFrame());
    auto go = [&palette](const std::string& label, const std::string& fallback) {
        palette->gotoAndStop(palette->frameOfLabel(label) > 0 ? label : fallback);
    };
    if (currentColorPage > 0) {
        show(left, true);
        // Page p ends at colour (p + 1) * 5. With 12 colours the right arrow shows on page 0 (12 >
        // 5) and page 1 (12 > 10), and is hidden on page 2.
        show(right, colours > (currentColorPage + 1) * 5);
        go(own + "_b", type + (currentColorPage == 1 ? "_b" : "_c"));
    } else {
        show(left, false);
        show(right, colours > 5);
        go(own, type);
    }
}

// Page 1 covers color6 to color10. The mark follows the frame of the colour part, not the editor's
// currentColor; with no part the number is 0, which matches no swatch, so they all stay tappable.
void AvatarPalette::updateSelectedColor() {
    auto palette = colors();
    auto part = colourSource();
    if (!palette) return;
    const int current = part ? part->currentFrame() : 0;
    for (int s = currentColorPage * 5 + 1; s <= currentColorPage * 5 + 5; ++s) {
        auto swatch = palette->getChild<pf::MovieClip>("color" + std::to_string(s));
        if (!swatch) break;
        // This runs again after each choice or page turn, so the former listener and hitbox go
        // first; otherwise taps would pile up on the swatch.
        swatch->removeEventListeners(pf::MouseEvent::CLICK);
        if (auto old = swatch->getChildByName("hitbox")) swatch->removeChild(old.get());
        if (s == current) {
            swatch->gotoAndStop(1);
            swatch->setMouseEnabled(false);
            continue;
        }
        swatch->gotoAndStop(2);
        swatch->setMouseEnabled(true);
        swatch->setMouseChildren(false);
        swatch->setButtonMode(true);
        auto hit = pf::ClipLibrary::createAs<pf::MovieClip>("Hitbox");
        if (hit) {
            // Sized like the swatch, over it; it carries the colour number in its tap.
            const pf::Rectangle area = swatch->getBounds(swatch.get());
            hit->setName("hitbox");
            hit->setWidth(area.width);
            hit->setHeight(area.height);
            hit->setX(area.x);
            hit->setY(area.y);
            swatch->addChild(hit);
        }
        menuTap(swatch, editor_.owner(), [this, s] { selectColor(s); });
    }
}

// The preview is updated first, because both the skin colour and the mark are read back from the
// layers.
void AvatarPalette::selectColor(int colour) {
    editor_.currentColor = colour;
    editor_.updatePreview(colour, 0);
    if (editor_.currentType == "head") passSkinColour();
    updateSelectedColor();
}

void AvatarPalette::pageLeftColor() {
    if (currentColorPage > 0) --currentColorPage;
    selectPallette();
    updateSelectedColor();
}

// The palette frame is changed before the marks, since the new page's swatches have to be there to
// be found. selectPallette may also set the page back to 0.
void AvatarPalette::pageRightColor() {
    if (currentColorPage < 2) ++currentColorPage;
    selectPallette();
    updateSelectedColor();
}

// Reads the skin from the head layer and changes nothing when that colour is below 1. Clothes are
// tinted only while visible and on frame 12 or 13; access2 is tinted whenever it has more than one
// colour, visible or not.
void AvatarPalette::passSkinColour() {
    auto preview = editor_.preview();
    if (!preview) return;
    auto head = AvatarLayers::layer(*preview, "head");
    if (!head) return;
    const int skin = AvatarLayers::colour(*head);
    if (skin < 1) return;
    if (auto body = AvatarLayers::layer(*preview, "body")) AvatarLayers::setColour(*body, skin);
    if (auto clothes = AvatarLayers::layer(*preview, "clothes");
        clothes && clothes->visible() && (clothes->currentFrame() == 12 || clothes->currentFrame() == 13))
        AvatarLayers::setColour(*clothes, skin);
    if (auto a2 = AvatarLayers::layer(*preview, "access2"); a2 && AvatarLayers::colourFrames(*a2) > 1)
        AvatarLayers::setColour(*a2, skin);
}

}  // namespace zt
