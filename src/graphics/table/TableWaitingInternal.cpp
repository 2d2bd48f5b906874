/*
 * Finds parts of a clip by name or type and adjusts them, doing nothing when the part is absent,
 * so callers can use these helpers on layouts that differ. The helpers keep no state between
 * calls.
 */
#include "graphics/table/TableWaitingInternal.h"

#include "graphics/screen/Dialog.h"
#include "platform/display/TextField.h"

namespace zt::detail::waiting {

bool hasText(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The values are read once, so a target that moves later does not redirect a tween already built
// from them.
pf::TweenProps placeOf(const pf::DisplayObject& to) {
    return {{"x", to.x()},           {"y", to.y()},           {"rotation", to.rotation()},
            {"scaleX", to.scaleX()}, {"scaleY", to.scaleY()}, {"alpha", to.alpha()}};
}

void closeDialogOf(pf::Event& e) {
    // The climb starts at the object whose listener is running, so a button may sit at any depth
    // in the dialog; without a Dialog above it the loop ends at null and nothing is removed.
    auto* object = dynamic_cast<pf::DisplayObject*>(e.currentTarget());
    while (object && !dynamic_cast<Dialog*>(object)) object = object->parent();
    if (object && object->parent()) object->parent()->removeChild(object);
}

void setLabel(pf::DisplayObjectContainer& clip, const std::string& name, const std::string& text) {
    if (auto field = std::dynamic_pointer_cast<pf::TextField>(clip.getChildByName(name)))
        field->setText(text);
}

void setButtonLabel(pf::DisplayObjectContainer& clip, const std::string& text, double size) {
    auto field = std::dynamic_pointer_cast<pf::TextField>(clip.getChildByName("text"));
    if (!field) return;
    constexpr double SMALLEST = 14;
    // Tries sizes one by one until the text leaves 12 units of the width free. From 26 that is at
    // most 13 passes, down to 14, where the text stays even if it is still too wide.
    for (;;) {
        auto format = field->getTextFormat();
        format.size = size;
        // Set before the text, since a default format applies to text assigned after it.
        field->setDefaultTextFormat(format);
        field->setText(text);
        if (field->textWidth() <= field->width() - 12 || size <= SMALLEST) break;
        size -= 1;
    }
}

}  // namespace zt::detail::waiting
