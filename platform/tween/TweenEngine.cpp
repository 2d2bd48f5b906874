/*
 * Plays this thread's animations against the clock of its event loop. Adding an animation puts it
 * in the root list and subscribes to frame pulses; each pulse ticks, which renders a snapshot of
 * the roots, drops those that ended and unsubscribes once none remain. The scheduled_ flag on an
 * animation goes with its place in the root list, so repeated adds and removes are harmless. A
 * second list of weak pointers serves the look-ups and does not keep tweens alive.
 */
#include "platform/tween/TweenEngine.h"

#include <algorithm>

#include "platform/loop/EventLoop.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/Tween.h"

namespace pf {

namespace {
thread_local std::shared_ptr<TweenEngine> tEngine;
}

TweenEngine& TweenEngine::current() {
    EventLoop* loop = EventLoop::currentOrNull();
    // The address alone can't identify a loop, since a new one may be created where the old one
    // was; the poster must match too.
    bool same =
        tEngine && tEngine->loop_ == loop && (!loop || tEngine->loopIdentity_.lock() == loop->poster());
    if (!same) {
        if (tEngine) tEngine->unlisten();
        // The constructor is private, so make_shared can't be used here. The new engine starts
        // with no roots; the old one's are not carried over.
        tEngine.reset(new TweenEngine());
        tEngine->loop_ = loop;
        if (loop) tEngine->loopIdentity_ = loop->poster();
    }
    return *tEngine;
}

TweenEngine::~TweenEngine() = default;

double TweenEngine::now(bool frames) const {
    if (!loop_) return 0;
    // Loop time is divided down to seconds: 1500 becomes 1.5.
    return frames ? static_cast<double>(loop_->frameCount()) : static_cast<double>(loop_->now()) / 1000.0;
}

void TweenEngine::listen() {
    if (listening_ || !loop_) return;
    // A weak pointer, so that the loop's listener does not keep a replaced engine alive.
    std::weak_ptr<TweenEngine> self = weak_from_this();
    listener_ = loop_->addFrameListener([self] {
        if (auto e = self.lock()) e->tick();
    });
    listening_ = true;
}

void TweenEngine::unlisten() {
    if (!listening_) return;
    // The loop may be gone already: its poster outlives it when others hold it, so ask the poster.
    auto identity = loopIdentity_.lock();
    if (loop_ && identity && identity->loop() == loop_) loop_->removeFrameListener(listener_);
    listening_ = false;
}

void TweenEngine::add(AnimationPtr animation) {
    if (!animation || animation->scheduled_) return;
    animation->scheduled_ = true;
    roots_.push_back(std::move(animation));
    listen();
}

void TweenEngine::remove(Animation* animation) {
    if (!animation || !animation->scheduled_) return;
    // Cleared even during a tick, whose snapshot still holds the animation: the flag is what makes
    // the loop there skip it.
    animation->scheduled_ = false;
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& a) { return a.get() == animation; });
    if (it != roots_.end()) roots_.erase(it);
}

void TweenEngine::tick() {
    if (ticking_) return;
    if (loop_) {
        // lastTickFrame_ starts at UINT64_MAX, so frame 0 is still played.
        if (loop_->frameCount() == lastTickFrame_) return;
        lastTickFrame_ = loop_->frameCount();
    }
    ticking_ = true;
    // Keeps the engine alive to the end of the tick, even if code run by a rendering makes
    // current() replace it.
    std::shared_ptr<TweenEngine> keep = shared_from_this();
    const double seconds = now(false), frames = now(true);
    // Rendering may add or remove roots, which would invalidate iterators over the list itself. A
    // root added meanwhile is first rendered by a later tick.
    std::vector<AnimationPtr> snapshot = roots_;
    for (auto& a : snapshot) {
        if (!a->scheduled_) continue;
        if (a->dead()) {
            a->kill();
            continue;
        }
        if (a->paused_) continue;
        // Local time is the clock minus the start: at 5.5 with position_ 2, it renders at 3.5.
        a->renderAt((a->useFrames_ ? frames : seconds) - a->position_);
    }
    // Drop what ended, and idle timelines (they come back when given a step).
    roots_.erase(std::remove_if(roots_.begin(), roots_.end(),
                                [](const AnimationPtr& a) {
                                    bool idle = false;
                                    if (auto* t = dynamic_cast<Timeline*>(a.get()))
                                        idle = t->empty() && !t->paused();
                                    bool drop = a->killed_ || a->finished_ || idle || !a->scheduled_;
                                    // Without this reset, add() would ignore the animation when it
                                    // is started again.
                                    if (drop) a->scheduled_ = false;
                                    return drop;
                                }),
                 roots_.end());
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                                 [](const std::weak_ptr<Tween>& w) {
                                     auto t = w.lock();
                                     return !t || t->killed() || t->finished();
                                 }),
                  tweens_.end());
    if (roots_.empty()) unlisten();
    ticking_ = false;
}

void TweenEngine::track(const std::shared_ptr<Tween>& tween) {
    tweens_.push_back(tween);
}

// A null target matches nothing, even tweens that have no target.
std::vector<std::shared_ptr<Tween>> TweenEngine::tweensOf(const void* target) const {
    std::vector<std::shared_ptr<Tween>> out;
    for (const auto& w : tweens_)
        if (auto t = w.lock(); t && !t->killed() && !t->finished() && t->target() == target && target)
            out.push_back(t);
    return out;
}

std::vector<std::shared_ptr<Tween>> TweenEngine::delayedCallsTo(const CallKey& key) const {
    std::vector<std::shared_ptr<Tween>> out;
    if (key.empty()) return out;
    for (const auto& w : tweens_)
        if (auto t = w.lock(); t && !t->killed() && !t->finished() && t->key() == key) out.push_back(t);
    return out;
}

}  // namespace pf
