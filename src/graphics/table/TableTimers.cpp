/*
 * Runs delayed steps by three routes, the event loop, the animation timeline and a frame-counted
 * tween, with ids from one shared counter, so an id sits in at most one of the two maps. A step
 * erases its own entry before its callback runs, so the callback may schedule or cancel others.
 * Steps made as tweens also share a flag with their entry, and cancelling clears it.
 */
#include "graphics/table/TableTimers.h"

#include "platform/tween/Tween.h"

namespace zt {

int64_t TableTimers::now() const {
    auto* loop = pf::EventLoop::currentOrNull();
    return loop ? loop->now() : 0;
}

int64_t TableTimers::wallNow() const {
    auto* loop = pf::EventLoop::currentOrNull();
    return loop ? loop->wallNow() : 0;
}

SystemTimers::Id TableTimers::schedule(int64_t ms, std::function<void()> fn) {
    auto* loop = pf::EventLoop::currentOrNull();
    // Without a loop, fn is dropped and 0 returned; ids start at 1, so 0 matches no entry and
    // cancelling it does nothing.
    if (!loop) return 0;
    const Id id = next_++;
    pending_[id] = loop->schedule(
        ms,
        [this, id, fn = std::move(fn)] {
            pending_.erase(id);
            fn();
        },
        owner_);
    return id;
}

SystemTimers::Id TableTimers::scheduleAfterAnimations(int64_t ms, std::function<void()> fn) {
    const pf::TimelinePtr timeline = timeline_ ? timeline_() : nullptr;
    if (!timeline) return schedule(ms, std::move(fn));
    const Id id = next_++;
    auto live = std::make_shared<bool>(true);
    auto step = pf::Tween::delayedCall(static_cast<double>(ms) / 1000.0,
                                       [this, id, live, fn = std::move(fn)] {
                                           // The flag is read before anything of the object is
                                           // touched: the destructor clears it through cancelAll,
                                           // so a late call returns at once.
                                           if (!*live) return;
                                           queued_.erase(id);
                                           fn();
                                       },
                                       {.owner = owner_});
    queued_[id] = {live, timeline, step};
    timeline->append(step);
    return id;
}

SystemTimers::Id TableTimers::scheduleFrames(double frames, std::function<void()> fn) {
    const Id id = next_++;
    auto live = std::make_shared<bool>(true);
    queued_[id] = {live};
    // A delayed call counted in display frames: it keeps the stage's pace, whatever its frame rate.
    pf::Tween::delayedCall(frames,
                           [this, id, live, fn = std::move(fn)] {
                               if (!*live) return;
                               queued_.erase(id);
                               fn();
                           },
                           {.owner = owner_, .useFrames = true});
    return id;
}

void TableTimers::drop(const Queued& q) {
    *q.live = false;
    auto timeline = q.timeline.lock();
    auto step = q.step.lock();
    if (timeline && step) timeline->remove(step);
}

void TableTimers::cancel(Id id) {
    if (auto q = queued_.find(id); q != queued_.end()) {
        // Copied first, because erasing the entry destroys the pointers that drop needs.
        const Queued dropped = q->second;
        queued_.erase(q);
        drop(dropped);
        return;
    }
    auto it = pending_.find(id);
    if (it == pending_.end()) return;
    it->second.cancel();
    pending_.erase(it);
}

void TableTimers::cancelAll() {
    for (auto& [id, handle] : pending_) handle.cancel();
    pending_.clear();
    // Emptied before the steps are dropped, so the loop walks a local map that no other call can
    // change.
    auto dropped = std::move(queued_);
    queued_.clear();
    for (const auto& [id, q] : dropped) drop(q);
}

}  // namespace zt
