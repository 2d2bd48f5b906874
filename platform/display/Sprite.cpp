/*
 * Holds the parts of Sprite that need the stage: dragging is handed to the stage's InputManager,
 * which tracks one dragged sprite.
 */
#include "platform/display/Sprite.h"

#include "platform/display/InputManager.h"
#include "platform/display/Stage.h"
#include "platform/loop/Trace.h"

namespace pf {

void Sprite::setHitArea(SpritePtr area) {
    // Null clears the area; a refused area leaves the earlier one in place.
    if (area && (area.get() == this || area->contains(this))) {
        trace("Sprite.hitArea: " + area->toString() + " holds the sprite itself; ignored");
        return;
    }
    hitArea_ = std::move(area);
}

void Sprite::startDrag(bool lockCenter, std::optional<Rectangle> bounds) {
    Stage* s = stage();
    if (!s) {
        trace("Sprite.startDrag: " + toString() + " is not on the stage");
        return;
    }
    s->input().startDrag(*this, lockCenter, bounds);
}

void Sprite::stopDrag() {
    Stage* s = stage();
    // Leaves a drag of another sprite running.
    if (s && s->input().dragged() == this) s->input().stopDrag();
}

DisplayObject* Sprite::dropTarget() const {
    return dropTarget_.get();
}

}  // namespace pf
