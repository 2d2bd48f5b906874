/*
 * Turns pointer, wheel, key and text input into events on the display tree. A pointer call picks
 * the topmost object under the point, brings the hover state up to date with out and over events,
 * and then sends touch events, joined by mouse events for the primary pointer. The state kept per
 * pointer id links press, move and release, so that a release can be told apart as a tap or a
 * release outside. Listeners run in the middle of these methods and may change the tree, which is
 * why targets are held as DisplayRef and tested again between events. Dragging follows the stage's
 * mouse position and is applied before picking.
 */
#include "platform/display/InputManager.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/display/GestureEvent.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"

namespace pf {

namespace {

// Miss lets the search go on to what lies beneath. Content means that something without mouse
// handling of its own was hit, and the container around it has to answer for it. Hit ends the
// search.
enum class PickKind { Miss, Content, Hit };
// The target is set only for Hit.
struct Pick {
    PickKind kind = PickKind::Miss;
    DisplayObject* target = nullptr;
};

bool enabled(const DisplayObject& o) {
    auto* io = dynamic_cast<const InteractiveObject*>(&o);
    return io && io->mouseEnabled();
}

// Plain content (a shape, a bitmap) counts for the container that holds it;
// an interactive object that takes no mouse input is transparent, so what lies
// beneath it (a button under its label) gets the pointer.
Pick asSelf(DisplayObject& o) {
    // Has to be tested first: enabled() is false both for plain content and for an interactive
    // object that takes no input, yet the first counts as a find and the second does not.
    if (!dynamic_cast<const InteractiveObject*>(&o)) return {PickKind::Content, nullptr};
    return enabled(o) ? Pick{PickKind::Hit, &o} : Pick{};
}

// parentPt is in the content space of o's parent; global is the stage point.
Pick pickIn(DisplayObject& o, const Point& parentPt, const Point& global, const DisplayObject* exclude) {
    // Skipping an object skips its whole subtree. stopDrag relies on this to look beneath the
    // dragged sprite.
    if (&o == exclude || !o.visible() || o.isMask()) return {};
    Point p = o.matrix().inverted().transformPoint(parentPt);
    if (o.scrollRect()) {
        const Rectangle& sr = *o.scrollRect();
        // The window lies at the object's origin and shows the content from sr.x, sr.y on. With
        // sr.x 100 and width 50, a point at 10 is content at 110, and a point at 60 misses.
        if (!Rectangle(0, 0, sr.width, sr.height).containsPoint(p)) return {};
        p = {p.x + sr.x, p.y + sr.y};
    }
    // The mask is tested with the stage point, not with p, because it need not share this object's
    // coordinate space.
    if (o.mask() && !o.mask()->hitTestPoint(global.x, global.y, true)) return {};
    auto* c = dynamic_cast<DisplayObjectContainer*>(&o);
    if (!c) return o.hitTestContent(p, true) ? asSelf(o) : Pick{};
    auto* sprite = dynamic_cast<Sprite*>(&o);
    const DisplayObject* hitArea = sprite ? sprite->hitArea().get() : nullptr;
    // Children may change while we look; hold them.
    std::vector<DisplayObjectPtr> kids = c->children();
    // Goes backwards because later children are drawn on top of earlier ones.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        // The hit area only lends its shape to the sprite and is not a target itself.
        if (it->get() == hitArea) continue;
        Pick r = pickIn(**it, p, global, exclude);
        if (r.kind == PickKind::Miss) continue;
        // With mouseChildren off, the container takes the hit in place of its child, or reports a
        // miss if it takes no mouse input either.
        if (r.kind == PickKind::Hit) return c->mouseChildren() ? r : asSelf(o);
        // Plain content counts for the container, unless a hit area is set. Then the search goes
        // on for interactive children, and the area decides below.
        if (!hitArea) return asSelf(o);
    }
    // A hit area replaces the sprite's own drawing as the sensitive region.
    if (hitArea) return hitArea->hitTestPoint(global.x, global.y, true) ? asSelf(o) : Pick{};
    return o.hitTestContent(p, true) ? asSelf(o) : Pick{};
}

// False when of is null, since there is then no chain to climb.
bool isAncestorOrSelf(const DisplayObject* a, const DisplayObject* of) {
    for (const DisplayObject* o = of; o; o = o->parent())
        if (o == a) return true;
    return false;
}

// Innermost object first, the root last.
std::vector<DisplayObject*> chain(DisplayObject* o) {
    std::vector<DisplayObject*> v;
    for (; o; o = o->parent()) v.push_back(o);
    return v;
}

}  // namespace

InputManager::InputManager(Stage& stage) : stage_(stage) {}

InputManager::~InputManager() = default;

// Never returns null, as the stage answers for every point that nothing else takes. The stage's
// children are walked here with the stage point serving as both parent and global point.
DisplayObject* InputManager::pick(double x, double y, const DisplayObject* exclude) const {
    Point g{x, y};
    std::vector<DisplayObjectPtr> kids = stage_.children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        Pick r = pickIn(**it, g, g, exclude);
        if (r.kind == PickKind::Hit) return r.target;
        // Plain content lying directly on the stage has no other container, so the stage is the
        // target.
        if (r.kind == PickKind::Content) return &stage_;
    }
    return &stage_;
}

DisplayObject* InputManager::hitTarget(double x, double y) const {
    return pick(x, y, nullptr);
}

// Fills in the stage point and its equivalent in the target's space before dispatching. A null
// target is ignored, so callers can pass a reference's get() unchecked.
template <class E>
void InputManager::send(DisplayObject* target, E& event, double x, double y) {
    if (!target) return;
    event.stageX = x;
    event.stageY = y;
    Point local = target->globalToLocal({x, y});
    event.localX = local.x;
    event.localY = local.y;
    target->dispatchEvent(event);
}

// Moves the hover of one pointer to target, or to nothing if that is null. Going from A to its
// sibling B inside P sends out and roll-out to A, then over and roll-over to B; P holds both and
// hears no roll event of its own. Nothing happens while the target stays the same.
void InputManager::updateOver(PointerState& p, DisplayObject* target, int id, bool primary, double x,
                              double y) {
    DisplayObject* old = p.over.get();
    if (old == target) return;
    DisplayRef targetRef(target);
    // The old object may have left the stage meanwhile; it still hears that the pointer went.
    if (old) {
        if (primary) {
            MouseEvent out(MouseEvent::MOUSE_OUT, true, false, 0, 0, target);
            out.buttonDown = p.down;
            send(old, out, x, y);
        }
        TouchEvent tout(TouchEvent::TOUCH_OUT, true, false, id, primary);
        tout.relatedObject = target;
        send(p.over.get(), tout, x, y);
        for (DisplayObject* o : chain(p.over.get())) {
            // Only objects that do not also contain the new target are left. If the target has
            // gone meanwhile, the whole chain is.
            if (!targetRef.get() || !isAncestorOrSelf(o, targetRef.get())) {
                DisplayRef keep(o);
                if (primary) {
                    MouseEvent ro(MouseEvent::ROLL_OUT, false, false, 0, 0, targetRef.get());
                    ro.buttonDown = p.down;
                    send(o, ro, x, y);
                }
                // Tested again because listeners of the mouse roll-out have just run.
                if (keep.get()) {
                    TouchEvent tro(TouchEvent::TOUCH_ROLL_OUT, false, false, id, primary);
                    tro.relatedObject = targetRef.get();
                    send(keep.get(), tro, x, y);
                }
            }
        }
    }
    DisplayRef oldRef(old);
    // The out events went out while this still named the old object. It must be set before the
    // null check, so that leaving clears it too.
    p.over = targetRef;
    if (!targetRef.get()) return;
    if (primary) {
        MouseEvent over(MouseEvent::MOUSE_OVER, true, false, 0, 0, oldRef.get());
        over.buttonDown = p.down;
        send(targetRef.get(), over, x, y);
    }
    TouchEvent tover(TouchEvent::TOUCH_OVER, true, false, id, primary);
    tover.relatedObject = oldRef.get();
    send(targetRef.get(), tover, x, y);
    std::vector<DisplayObject*> in = chain(targetRef.get());
    // Collected as references before any roll-over is sent, as its listeners may rearrange the
    // tree.
    std::vector<DisplayRef> entering;
    for (DisplayObject* o : in)
        if (!oldRef.get() || !isAncestorOrSelf(o, oldRef.get())) entering.emplace_back(o);
    // The chain runs from the inside out, so going backwards enters outer objects before inner
    // ones, the mirror of the roll-outs.
    for (auto it = entering.rbegin(); it != entering.rend(); ++it) {
        if (!it->get()) continue;
        if (primary) {
            MouseEvent ro(MouseEvent::ROLL_OVER, false, false, 0, 0, oldRef.get());
            ro.buttonDown = p.down;
            send(it->get(), ro, x, y);
        }
        if (it->get()) {
            TouchEvent tro(TouchEvent::TOUCH_ROLL_OVER, false, false, id, primary);
            tro.relatedObject = oldRef.get();
            send(it->get(), tro, x, y);
        }
    }
    if (primary) {
        // The nearest object with an opinion wins: an input field inside a button shows the text
        // cursor, not the hand.
        std::string cursor = "auto";
        for (DisplayObject* o = targetRef.get(); o; o = o->parent()) {
            if (auto* s = dynamic_cast<Sprite*>(o); s && s->buttonMode() && s->useHandCursor()) {
                cursor = "button";
                break;
            }
            if (auto* tf = dynamic_cast<TextField*>(o); tf && tf->isInput()) {
                cursor = "ibeam";
                break;
            }
        }
        stage_.setCursor(cursor);
    }
}

void InputManager::pointerDown(double x, double y, int id, bool primary) {
    if (primary) {
        stage_.mouseX_ = x;
        stage_.mouseY_ = y;
    }
    PointerState& p = pointers_[id];
    DisplayObject* target = pick(x, y, nullptr);
    // A finger that touches down has not hovered before, so the over events must precede the begin
    // event.
    updateOver(p, target, id, primary, x, y);
    // Listeners of the over events may have removed the target; then the point is picked afresh.
    target = p.over.get() ? p.over.get() : pick(x, y, nullptr);
    p.down = true;
    p.moved = false;
    p.downAt = {x, y};
    p.press = DisplayRef(target);
    // A timer left from an earlier press must not fire for this one.
    p.longPress.cancel();

    auto* field = dynamic_cast<TextField*>(target);
    if (field && (field->isInput() || field->selectable())) {
        stage_.setFocus(field);
        Point local = field->globalToLocal({x, y});
        field->userPointer(local.x, local.y, false);
    } else if (dynamic_cast<TextField*>(stage_.focus())) {
        stage_.setFocus(nullptr);
    }

    TouchEvent begin(TouchEvent::TOUCH_BEGIN, true, false, id, primary);
    send(p.press.get(), begin, x, y);
    if (primary) {
        MouseEvent down(MouseEvent::MOUSE_DOWN, true, false);
        down.buttonDown = true;
        send(p.press.get(), down, x, y);
    }
    // Without a running event loop there is no long press, and everything else works as usual.
    if (EventLoop* loop = EventLoop::currentOrNull()) {
        p.longPress = loop->schedule(
            longPressMs,
            [this, id, x, y] {
                // Looked up by id instead of holding p, because pointerUp erases the state of a
                // lifted finger. The press must still be down and must not have wandered.
                auto it = pointers_.find(id);
                if (it == pointers_.end() || !it->second.down || it->second.moved) return;
                if (DisplayObject* t = it->second.press.get()) {
                    GestureEvent g(GestureEvent::GESTURE_LONG_PRESS);
                    g.touchPointID = id;
                    send(t, g, x, y);
                }
            },
            owner_);
    }
}

void InputManager::pointerMove(double x, double y, int id, bool primary) {
    if (primary) {
        stage_.mouseX_ = x;
        stage_.mouseY_ = y;
        // Has to run before the pick, so that the sprite is found at its new place.
        moveDrag();
    }
    PointerState& p = pointers_[id];
    if (p.down && std::hypot(x - p.downAt.x, y - p.downAt.y) > longPressSlop) {
        // Stays set until the next press, so returning to the starting point does not bring the
        // long press back.
        p.moved = true;
        p.longPress.cancel();
    }
    DisplayObject* target = pick(x, y, nullptr);
    updateOver(p, target, id, primary, x, y);
    if (p.down)
        if (auto* field = dynamic_cast<TextField*>(p.press.get()); field && field->stage() == &stage_) {
            Point local = field->globalToLocal({x, y});
            field->userPointer(local.x, local.y, true);
        }
    DisplayRef t(target);
    TouchEvent move(TouchEvent::TOUCH_MOVE, true, false, id, primary);
    send(t.get(), move, x, y);
    if (primary && t.get()) {
        MouseEvent mm(MouseEvent::MOUSE_MOVE, true, false);
        mm.buttonDown = p.down;
        send(t.get(), mm, x, y);
    }
}

void InputManager::pointerUp(double x, double y, int id, bool primary) {
    if (primary) {
        stage_.mouseX_ = x;
        stage_.mouseY_ = y;
        moveDrag();
    }
    PointerState& p = pointers_[id];
    DisplayObject* target = pick(x, y, nullptr);
    updateOver(p, target, id, primary, x, y);
    // The hover reference is preferred because listeners in updateOver may have changed things
    // since the pick.
    DisplayRef t(p.over.get() ? p.over.get() : target);
    // Copied because the state is cleared before the events go out, so a listener that asks isDown
    // already gets false.
    DisplayRef press = p.press;
    p.down = false;
    p.longPress.cancel();
    p.press.reset();

    TouchEvent end(TouchEvent::TOUCH_END, true, false, id, primary);
    send(t.get(), end, x, y);
    if (primary && t.get()) {
        MouseEvent up(MouseEvent::MOUSE_UP, true, false);
        send(t.get(), up, x, y);
    }
    if (DisplayObject* pr = press.get()) {
        // The release must fall on the pressed object or inside it. Pressing P and releasing over
        // its child C is a tap on P; pressing C and releasing on P is none, and the primary
        // pointer then reports a release outside.
        if (t.get() && isAncestorOrSelf(pr, t.get())) {
            TouchEvent tap(TouchEvent::TOUCH_TAP, true, false, id, primary);
            send(pr, tap, x, y);
            if (primary && press.get()) {
                MouseEvent click(MouseEvent::CLICK, true, false);
                send(press.get(), click, x, y);
                auto* io = dynamic_cast<InteractiveObject*>(press.get());
                int64_t now = EventLoop::currentOrNull() ? EventLoop::currentOrNull()->now() : 0;
                if (io && io->doubleClickEnabled() && lastClick_.is(io) && now - lastClickAt_ <= 400) {
                    MouseEvent dbl(MouseEvent::DOUBLE_CLICK, true, false);
                    send(press.get(), dbl, x, y);
                    // Forgotten so that a third click does not pair with the second. Clicks at
                    // 1000, 1300 and 1500 give one double click, and the third starts a new count.
                    lastClick_.reset();
                } else {
                    lastClick_ = DisplayRef(press.get());
                    lastClickAt_ = now;
                }
                if (auto* field = dynamic_cast<TextField*>(press.get())) {
                    Point local = field->globalToLocal({x, y});
                    field->userClick(local.x, local.y);
                }
            }
        } else if (primary) {
            MouseEvent outside(MouseEvent::RELEASE_OUTSIDE, false, false);
            send(pr, outside, x, y);
        }
    }
    // Pointer 0 goes on hovering after its release, so its state is kept.
    if (id != 0) {
        // A lifted finger no longer hovers.
        pointerLeave(id);
        // p refers to this entry and must not be used after it.
        pointers_.erase(id);
    }
}

// Sends the out events but keeps the entry. An id without state is ignored. No position is passed
// in, so the last known mouse position is reported.
void InputManager::pointerLeave(int id) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    updateOver(it->second, nullptr, id, id == 0, stage_.mouseX_, stage_.mouseY_);
}

void InputManager::wheel(double x, double y, int delta) {
    stage_.mouseX_ = x;
    stage_.mouseY_ = y;
    MouseEvent e(MouseEvent::MOUSE_WHEEL, true, true);
    e.delta = delta;
    send(pick(x, y, nullptr), e, x, y);
}

// Goes to the focused object, or to the stage when nothing has the focus. The result of the
// dispatch is returned, and false also keeps the key from the text field.
bool InputManager::keyDown(uint32_t keyCode, uint32_t charCode, bool ctrl, bool shift, bool alt) {
    DisplayObject* target = stage_.focus();
    if (!target) target = &stage_;
    KeyboardEvent e(KeyboardEvent::KEY_DOWN, true, true, charCode, keyCode);
    e.ctrlKey = ctrl;
    e.shiftKey = shift;
    e.altKey = alt;
    DisplayRef ref(target);
    bool go = target->dispatchEvent(e);
    // The focus is compared again because a listener may have moved it, and the key must not reach
    // a field that has lost it.
    if (go)
        if (auto* field = dynamic_cast<TextField*>(ref.get()); field && stage_.focus() == field)
            field->userKey(e);
    return go;
}

void InputManager::keyUp(uint32_t keyCode, uint32_t charCode, bool ctrl, bool shift, bool alt) {
    DisplayObject* target = stage_.focus();
    if (!target) target = &stage_;
    KeyboardEvent e(KeyboardEvent::KEY_UP, true, true, charCode, keyCode);
    e.ctrlKey = ctrl;
    e.shiftKey = shift;
    e.altKey = alt;
    target->dispatchEvent(e);
}

// Text is handed straight to the focused text field, without an event from here. With any other
// focus it is dropped.
void InputManager::textInput(const std::string& text) {
    if (auto* field = dynamic_cast<TextField*>(stage_.focus())) field->userTypes(text);
}

// Does nothing for a sprite on another stage or on none. A drag already running is replaced. The
// bounds are in the coordinates of the sprite's parent.
void InputManager::startDrag(Sprite& sprite, bool lockCenter, std::optional<Rectangle> bounds) {
    if (sprite.stage() != &stage_) return;
    if (bounds) {
        Rectangle& b = *bounds;
        // A negative size is turned round, because std::clamp needs its lower limit first: x 100
        // with width -40 becomes x 60 with width 40.
        if (b.width < 0) {
            b.x += b.width;
            b.width = -b.width;
        }
        if (b.height < 0) {
            b.y += b.height;
            b.height = -b.height;
        }
    }
    Point offset;
    if (!lockCenter && sprite.parent()) {
        Point p = sprite.parent()->globalToLocal({stage_.mouseX_, stage_.mouseY_});
        // Keeps the sprite at the distance at which it was grabbed. At x 50 with the mouse at 62
        // the offset is -12, so a mouse at 80 puts it at 68.
        offset = {sprite.x() - p.x, sprite.y() - p.y};
    }
    drag_ = Drag{DisplayRef(&sprite), offset, bounds};
    // With a zero offset the sprite jumps to the mouse at once instead of waiting for the next
    // move.
    if (lockCenter) moveDrag();
}

// Reads the stage's mouse position, so callers must update that first.
void InputManager::moveDrag() {
    if (!drag_) return;
    auto* s = dynamic_cast<Sprite*>(drag_->sprite.get());
    // A sprite that is gone or has no parent has no space to be placed in, so the drag ends.
    if (!s || !s->parent()) {
        drag_.reset();
        return;
    }
    Point p = s->parent()->globalToLocal({stage_.mouseX_, stage_.mouseY_});
    double nx = p.x + drag_->offset.x, ny = p.y + drag_->offset.y;
    if (drag_->bounds) {
        const Rectangle& b = *drag_->bounds;
        nx = std::clamp(nx, b.x, b.right());
        ny = std::clamp(ny, b.y, b.bottom());
    }
    s->setX(nx);
    s->setY(ny);
}

void InputManager::stopDrag() {
    if (!drag_) return;
    // The sprite itself is left out of the pick, or it would usually find itself under the mouse.
    if (auto* s = dynamic_cast<Sprite*>(drag_->sprite.get()))
        s->dropTarget_ = DisplayRef(pick(stage_.mouseX_, stage_.mouseY_, s));
    drag_.reset();
}

Sprite* InputManager::dragged() const {
    return drag_ ? dynamic_cast<Sprite*>(drag_->sprite.get()) : nullptr;
}

// Uses find, so asking about an unknown id does not create a state for it.
bool InputManager::isDown(int id) const {
    auto it = pointers_.find(id);
    return it != pointers_.end() && it->second.down;
}

// Ends the drag if the object is the dragged sprite or contains it. Hover and press state are not
// touched.
void InputManager::forget(DisplayObject& object) {
    // Objects under different roots cannot contain one another, so the search through the children
    // is spared.
    if (drag_ && drag_->sprite.get() && object.root() == drag_->sprite.get()->root()) {
        auto* c = dynamic_cast<DisplayObjectContainer*>(&object);
        if (drag_->sprite.is(&object) || (c && c->contains(drag_->sprite.get()))) drag_.reset();
    }
}

}  // namespace pf
