/*
 * Keeps one lesson clip and the click listeners bound to its named controls. Opening drops the
 * earlier clip first, then the clip is moved between frames, layers and visibility; those calls do
 * nothing while no clip is open. Controls are looked up by name at the moment of the call, so what
 * a lookup finds depends on the step the clip stands on.
 */
#include "graphics/table/TableTutorial.h"

#include "platform/display/ClipLibrary.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"

namespace zt {

bool TableTutorial::open(const std::string& symbol) {
    close();
    clip_ = pf::ClipLibrary::createAs<pf::MovieClip>(symbol);
    return clip_ != nullptr;
}

// Listeners go first, then the parent link, and the reference last, because detach() needs clip_
// to find the parent. Calling it with nothing open is harmless, which lets open() start with it.
void TableTutorial::close() {
    untapAll();
    detach();
    clip_.reset();
}

void TableTutorial::goTo(int frame) {
    if (clip_) clip_->gotoAndStop(frame);
}

void TableTutorial::nextFrame() {
    if (clip_) clip_->nextFrame();
}

void TableTutorial::showOn(pf::DisplayObjectContainer& layer, int frame) {
    if (!clip_) return;
    clip_->gotoAndStop(frame);
    putOn(layer);
    clip_->setVisible(true);
}

void TableTutorial::putOn(pf::DisplayObjectContainer& layer) {
    if (clip_) layer.addChild(clip_);
}

void TableTutorial::show() {
    if (clip_) clip_->setVisible(true);
}

void TableTutorial::hide() {
    if (clip_) clip_->setVisible(false);
}

// clip_ still owns the clip after the removal, so putOn() can bring it back on the same frame.
void TableTutorial::detach() {
    if (clip_ && clip_->parent()) clip_->parent()->removeChild(clip_.get());
}

pf::DisplayObjectPtr TableTutorial::child(const std::string& name) const {
    return clip_ ? clip_->getChildByName(name) : nullptr;
}

void TableTutorial::setText(const std::string& name, const std::string& text) const {
    if (auto t = childAs<pf::TextField>(name)) t->setText(text);
}

void TableTutorial::passTaps(const std::string& name) const {
    if (auto o = childAs<pf::InteractiveObject>(name)) o->setMouseEnabled(false);
}

pf::DisplayObjectPtr TableTutorial::putButtonOnPlace(const std::string& button,
                                                     const std::string& place) const {
    auto b = child(button);
    if (!b) return nullptr;
    auto at = child(place);
    if (!at) {
        b->setVisible(false);
        return nullptr;
    }
    at->setVisible(false);
    // Both are direct children of the clip, so the coordinates copy over without conversion.
    b->setX(at->x());
    b->setY(at->y());
    b->setVisible(true);
    return b;
}

bool TableTutorial::tap(const std::string& name, const pf::OwnerRef& owner,
                        std::function<void(pf::Event&)> fn) {
    auto control = child(name);
    if (!control) return false;
    // Without this removal one click would run both the old and the new handler.
    if (auto it = taps_.find(control); it != taps_.end()) {
        control->removeEventListener(it->second);
        taps_.erase(it);
    }
    taps_[control] = control->addEventListener(pf::MouseEvent::CLICK, std::move(fn), owner);
    return true;
}

// Reaches only the control that the current step has under this name; a binding made on another
// step's control stays until untapAll().
void TableTutorial::untap(const std::string& name) {
    auto control = child(name);
    if (!control) return;
    if (auto it = taps_.find(control); it != taps_.end()) {
        control->removeEventListener(it->second);
        taps_.erase(it);
    }
}

void TableTutorial::untapAll() {
    // The map's keys share ownership of the controls, so even those of steps already left are
    // still there to be unbound.
    for (const auto& [control, id] : taps_) control->removeEventListener(id);
    taps_.clear();
}

}  // namespace zt
