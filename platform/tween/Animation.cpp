/*
 * Keeps an animation's place on its clock (the parent timeline's, or the engine's when it has no
 * parent) through pausing and resuming, and catches what callbacks throw so that it does not stop
 * the playing.
 */
#include "platform/tween/Animation.h"

#include "platform/loop/EventLoop.h"
#include "platform/loop/Trace.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/TweenEngine.h"

namespace pf {

double Animation::parentTimeNow() const {
    if (parent_) return parent_->currentTime();
    return TweenEngine::current().now(useFrames_);
}

void Animation::pause() {
    if (paused_) return;
    // Local time freezes here: clock 5 and place 2 keep 3, and resuming at clock 9 moves the place
    // to 6.
    pausedAt_ = parentTimeNow() - position_;
    paused_ = true;
}

void Animation::resume() {
    if (!paused_) return;
    position_ = parentTimeNow() - pausedAt_;
    paused_ = false;
    ensureScheduled();
}

void Animation::kill() {
    if (killed_) return;
    killed_ = true;
    onKilled();
}

void Animation::ensureScheduled() {
    if (parent_ || scheduled_) return;
    TweenEngine::current().add(shared_from_this());
}

void Animation::call(const std::function<void()>& fn) {
    if (!fn) return;
    try {
        fn();
    } catch (...) {
        if (EventLoop* loop = EventLoop::currentOrNull())
            loop->reportUncaught(std::current_exception());
        else
            trace("Tween: a callback failed");
    }
}

}  // namespace pf
