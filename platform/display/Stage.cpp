/*
 * Runs the root of the display tree: size and orientation, focus, frame ticks, damage and the
 * services of the host. Changes are stored first and then announced by events, whose listeners may
 * change the tree, move the focus or destroy objects, so the code looks objects up again through
 * DisplayRefs after each dispatch. Areas to redraw gather in a list until they are taken. Host
 * functions are optional, and each call checks that its function is set.
 */
#include "platform/display/Stage.h"

#include <algorithm>
#include <utility>

#include "platform/display/FocusEvent.h"
#include "platform/display/InputManager.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Renderer.h"
#include "platform/display/SoftKeyboardEvent.h"
#include "platform/display/StageOrientationEvent.h"
#include "platform/display/TextField.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Trace.h"

namespace pf {

namespace {

// A square counts as upright: 640 by 640 gives DEFAULT.
std::string orientationFor(int w, int h) {
    return w > h ? StageOrientation::ROTATED_RIGHT : StageOrientation::DEFAULT;
}

// Every object of the tree, parents before children, in display order.
void collect(DisplayObject& o, std::vector<DisplayRef>& out) {
    // DisplayRefs instead of plain pointers, because a listener run for one entry may destroy a
    // later one; callers check each for null.
    out.emplace_back(&o);
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(&o))
        for (const auto& child : c->children()) collect(*child, out);
}

// The clipboard of a stage whose host has none.
std::string& localClipboard() {
    // One text per thread, shared by the stages on it.
    static thread_local std::string text;
    return text;
}

}  // namespace

Stage::Stage(int width, int height)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      input_(std::make_unique<InputManager>(*this)) {
    orientation_ = orientationFor(width_, height_);
}

// Defined here because deleting the InputManager needs its full type, which this source includes.
Stage::~Stage() = default;

void Stage::setColor(uint32_t rgb) {
    // Drops the top byte: 0xFF336699 is kept as 0x336699.
    color_ = rgb & 0xFFFFFF;
    addDamage(Rectangle(0, 0, width_, height_));
}

double Stage::frameRate() const {
    EventLoop* loop = EventLoop::currentOrNull();
    return loop ? loop->frameRate() : 24;
}

void Stage::setFrameRate(double fps) {
    // Written as a negation so that NaN is refused along with zero and negative rates.
    if (!(fps > 0)) {
        trace("Stage.frameRate: " + std::to_string(fps) + " is not a frame rate");
        return;
    }
    if (EventLoop* loop = EventLoop::currentOrNull()) loop->setFrameRate(fps);
}

// The order is ORIENTATION_CHANGING with the old size still in place, then the new size, RESIZE
// and ORIENTATION_CHANGE. Going from 1137 by 640 to 640 by 1137 sends all three; 1137 by 640 to
// 1000 by 600 sends only RESIZE.
void Stage::setSize(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    if (width == width_ && height == height_) return;
    const std::string before = orientation_, after = orientationFor(width, height);
    // A listener may destroy the stage. The token shows this, and no member may be touched once it
    // has expired.
    auto alive = lifeToken();
    if (before != after) {
        StageOrientationEvent changing(StageOrientationEvent::ORIENTATION_CHANGING, false, true, before,
                                       after);
        dispatchEvent(changing);
        if (alive.expired()) return;
    }
    width_ = width;
    height_ = height;
    orientation_ = after;
    addDamage(Rectangle(0, 0, width_, height_));
    Event resize(Event::RESIZE);
    dispatchEvent(resize);
    if (alive.expired()) return;
    if (before != after) {
        StageOrientationEvent change(StageOrientationEvent::ORIENTATION_CHANGE, false, false, before, after);
        dispatchEvent(change);
    }
}

void Stage::setAspectRatio(const std::string& aspect) {
    if (aspect != StageAspectRatio::LANDSCAPE && aspect != StageAspectRatio::PORTRAIT) return;
    if (aspectRatio() == aspect) return;
    // Turning swaps width and height. With a host the swap is only requested, and this call
    // changes nothing on the stage itself.
    int w = height_, h = width_;
    if (host_.requestSize)
        host_.requestSize(w, h);
    else
        setSize(w, h);
}

// Only the aspect is kept, so ROTATED_LEFT also ends as ROTATED_RIGHT, the value setSize() derives
// for a wide stage. Unknown names are ignored.
void Stage::setOrientation(const std::string& orientation) {
    if (orientation == StageOrientation::DEFAULT || orientation == StageOrientation::UPSIDE_DOWN)
        setAspectRatio(StageAspectRatio::PORTRAIT);
    else if (orientation == StageOrientation::ROTATED_LEFT || orientation == StageOrientation::ROTATED_RIGHT)
        setAspectRatio(StageAspectRatio::LANDSCAPE);
}

InteractiveObject* Stage::focus() const {
    return dynamic_cast<InteractiveObject*>(focus_.get());
}

void Stage::setFocus(InteractiveObject* object) {
    if (object && object->stage() != this) {
        trace("Stage.focus: " + object->toString() + " is not on this stage");
        return;
    }
    InteractiveObject* old = focus();
    if (old == object) return;
    DisplayRef oldRef(old), newRef(object);
    auto wantsKeyboard = [](InteractiveObject* o) {
        auto* tf = dynamic_cast<TextField*>(o);
        return o && ((tf && tf->isInput()) || o->needsSoftKeyboard());
    };
    // Stored before any event, so listeners already see the new focus, and a setFocus() call from
    // one of them starts from the right state.
    focus_ = newRef;
    if (old) {
        old->invalidate();
        FocusEvent out(FocusEvent::FOCUS_OUT, true, false, object);
        old->dispatchEvent(out);
        // Looked up again, since the FOCUS_OUT listener may have destroyed the object.
        if (auto* o = dynamic_cast<InteractiveObject*>(oldRef.get()); o && wantsKeyboard(o)) {
            SoftKeyboardEvent down(SoftKeyboardEvent::SOFT_KEYBOARD_DEACTIVATE, true, false, newRef.get());
            o->dispatchEvent(down);
            // Moving from one input field to another leaves the host's text input on; the old
            // field still gets its event.
            if (!wantsKeyboard(focus()) && host_.textInput) host_.textInput(false);
        }
    }
    auto* now = dynamic_cast<InteractiveObject*>(newRef.get());
    // A FOCUS_OUT or keyboard listener may have moved the focus on. That later change has sent its
    // own events, so this one stops.
    if (!now || focus() != now) return;
    now->invalidate();
    FocusEvent in(FocusEvent::FOCUS_IN, true, false, oldRef.get());
    now->dispatchEvent(in);
    if (auto* o = dynamic_cast<InteractiveObject*>(newRef.get()); o && focus() == o && wantsKeyboard(o)) {
        SoftKeyboardEvent activating(SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATING, true, true, oldRef.get());
        o->dispatchEvent(activating);
        if (newRef.get()) {
            SoftKeyboardEvent up(SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATE, true, false, oldRef.get());
            newRef.get()->dispatchEvent(up);
        }
        if (host_.textInput) host_.textInput(true);
    }
}

void Stage::setActive(bool active) {
    if (active == active_) return;
    active_ = active;
    const char* type = active ? Event::ACTIVATE : Event::DEACTIVATE;
    // The list is fixed before the first event, so objects added by listeners are not told of this
    // change.
    std::vector<DisplayRef> all;
    collect(*this, all);
    for (auto& ref : all) {
        DisplayObject* o = ref.get();
        if (!o || !o->hasEventListener(type)) continue;
        Event e(type);
        o->dispatchEvent(e);
    }
}

// Clips advance first and ENTER_FRAME follows, so listeners see the new frame of every clip. The
// tree is collected again in between because advancing can add or remove objects; the stage check
// skips clips that left during the first pass.
void Stage::enterFrame() {
    std::vector<DisplayRef> all;
    collect(*this, all);
    for (auto& ref : all)
        if (auto* clip = dynamic_cast<MovieClip*>(ref.get()); clip && clip->stage() == this)
            clip->advanceFrame();
    all.clear();
    collect(*this, all);
    for (auto& ref : all) {
        DisplayObject* o = ref.get();
        if (!o || !o->hasEventListener(Event::ENTER_FRAME)) continue;
        Event e(Event::ENTER_FRAME);
        o->dispatchEvent(e);
    }
}

std::string Stage::clipboardText() const {
    return host_.getClipboard ? host_.getClipboard() : localClipboard();
}

void Stage::setClipboardText(const std::string& text) {
    if (host_.setClipboard)
        host_.setClipboard(text);
    else
        localClipboard() = text;
}

void Stage::openURL(const std::string& url) {
    if (host_.openURL)
        host_.openURL(url);
    else
        trace("Stage: no browser to open " + url);
}

void Stage::setCursor(const std::string& cursor) {
    if (host_.setCursor) host_.setCursor(cursor);
}

// Empty areas are dropped. The 65th area folds the list into one, so at most 64 remain after a
// call.
void Stage::addDamage(const Rectangle& r) {
    if (r.isEmpty()) return;
    damage_.push_back(r);
    if (damage_.size() > 64) {
        // Many small areas: one that holds them all is cheaper to track.
        Rectangle all;
        for (const auto& d : damage_) all = all.unionWith(d);
        damage_ = {all};
    }
}

std::vector<Rectangle> Stage::takeDamage() {
    // Hands the list over and leaves an empty one, so an area is taken only once.
    return std::exchange(damage_, {});
}

void Stage::objectLeaving(DisplayObject& object) {
    // Gets the area the object was last drawn on, so that the next frame paints over it.
    addDamage(Renderer::forgetDrawn(object));
    if (InteractiveObject* f = focus()) {
        auto* c = dynamic_cast<DisplayObjectContainer*>(&object);
        // Focus is also dropped when it lies deeper inside the leaving object. This sends
        // FOCUS_OUT, so listeners run in the middle of the removal.
        if (f == &object || (c && c->contains(f))) setFocus(nullptr);
    }
    input_->forget(object);
}

}  // namespace pf
