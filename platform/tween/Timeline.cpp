/*
 * Plays a queue of steps on a clock of its own, counted from position_ on the parent's clock or
 * the engine's. Placing a step goes through adopt, which takes it from its former holder, files it
 * by start time, pushes end_ out and puts a top-level timeline back on the engine. renderAt then
 * hands each step its local time, drops the spent ones and reports when the queue has run out.
 * Callbacks may change the timeline while it plays, so rendering works on a copy of the list and
 * checks the state again after each step.
 */
#include "platform/tween/Timeline.h"

#include <algorithm>
#include <cmath>

#include "platform/loop/Trace.h"
#include "platform/tween/TweenEngine.h"

namespace pf {

std::shared_ptr<Timeline> Timeline::create(TimelineVars vars) {
    const bool paused = vars.paused;
    auto tl = std::make_shared<Timeline>(std::move(vars));
    tl->position_ = TweenEngine::current().now(false);
    if (paused) {
        // Frozen at local time 0; resume sets the place afresh, so time spent waiting does not
        // count.
        tl->paused_ = true;
        tl->pausedAt_ = 0;
    }
    return tl;
}

Timeline::Timeline(TimelineVars vars)
    : autoRemove_(vars.autoRemoveChildren),
      onComplete_(std::move(vars.onComplete)),
      maxSteps_(vars.maxSteps),
      maxBacklog_(vars.maxBacklog) {
    owner_ = vars.owner;
}

// A pause further up freezes this clock too, as parentTimeNow asks the parent for its own frozen
// time.
double Timeline::currentTime() const {
    if (paused_) return pausedAt_;
    return parentTimeNow() - position_;
}

void Timeline::adopt(const AnimationPtr& step, double position) {
    if (!step) return;
    if (step.get() == this) {
        trace("Timeline: a timeline cannot hold itself");
        return;
    }
    // A step has one holder at a time: left in its old list or on the engine, it would be played
    // from two clocks.
    if (step->parent_) {
        auto& siblings = step->parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), step), siblings.end());
    } else if (step->scheduled_) {
        TweenEngine::current().remove(step.get());
    }
    if (step->useFrames_) trace("Timeline: a step counted in frames is played in seconds here");
    step->parent_ = this;
    step->position_ = position;
    // A step paused before it was placed keeps its pause from its own start.
    if (step->paused_) step->pausedAt_ = 0;
    // After every step placed at or before the same time: the queue stays in order without a sort
    // of all of it per step.
    auto at = std::upper_bound(children_.begin(), children_.end(), position,
                               [](double p, const AnimationPtr& c) { return p < c->position_; });
    children_.insert(at, step);
    // A step at 2 with delay 1 and duration 3 ends at 6; one that repeats for ever puts the end at
    // infinity.
    double stepEnd = position + step->delay_ + step->duration();
    end_ = std::max(end_, stepEnd);
    killed_ = false;
    finished_ = false;
    // Arms the completion callback again, which renderAt disarms each time it fires.
    hadChildren_ = true;
    if (parent_) {
        parent_->end_ = std::max(parent_->end_, position_ + delay_ + end_);
    } else {
        ensureScheduled();
    }
}

// Called before the new step is adopted, so that the step is not swept along with the old queue.
// It does nothing while a step is running, as catching up then would re-enter the rendering.
void Timeline::keepBounds() {
    if (rendering_ || paused_ || parent_) return;
    const bool tooMany = maxSteps_ > 0 && children_.size() >= maxSteps_;
    const bool tooLong = maxBacklog_ > 0 && end_ - currentTime() > maxBacklog_;
    if (!tooMany && !tooLong) return;
    trace("Timeline: " + std::to_string(children_.size()) + " steps queued, " +
          std::to_string(end_ - currentTime()) + " s ahead: played to their end at once");
    ++catchUps_;
    catchUp();
}

void Timeline::catchUp() {
    if (rendering_ || paused_ || killed_ || parent_ || children_.empty()) return;
    // The timeline's clock moves to the queue's end; the steps run there in their order.
    const double shift = end_ - currentTime();
    // With the end at 10 and the clock at 4, the place moves back by 6 and the clock reads 10.
    if (shift > 0) position_ -= shift;
    renderAt(currentTime());
}

void Timeline::append(const AnimationPtr& step, double offset) {
    keepBounds();
    // The later of the two counts: with the end at 5, the clock at 8 and offset 1, the step starts
    // at 9.
    adopt(step, std::max(end_, currentTime()) + offset);
}

void Timeline::appendMultiple(const std::vector<AnimationPtr>& steps, double offset, double stagger) {
    keepBounds();
    // Read once before the loop, because adopt moves end_; read per step, it would queue the group
    // one after another.
    double base = std::max(end_, currentTime()) + offset;
    for (size_t i = 0; i < steps.size(); ++i) adopt(steps[i], base + static_cast<double>(i) * stagger);
}

void Timeline::insert(const AnimationPtr& step, double at) {
    adopt(step, std::max(at, currentTime()));
}

void Timeline::insert(const AnimationPtr& step, const std::string& label) {
    double at = labelTime(label);
    if (at < 0) {
        trace("Timeline: no label \"" + label + "\"; the step starts now");
        at = currentTime();
    }
    insert(step, at);
}

void Timeline::insertMultiple(const std::vector<AnimationPtr>& steps, double at, double stagger) {
    double base = std::max(at, currentTime());
    for (size_t i = 0; i < steps.size(); ++i) adopt(steps[i], base + static_cast<double>(i) * stagger);
}

void Timeline::addLabel(const std::string& name) {
    labels_[name] = std::max(end_, currentTime());
}

void Timeline::addLabel(const std::string& name, double at) {
    labels_[name] = at;
}

double Timeline::labelTime(const std::string& name) const {
    auto it = labels_.find(name);
    return it == labels_.end() ? -1 : it->second;
}

// Unlinks the steps without killing them; parent_ is a bare pointer, so a step held elsewhere must
// not keep it. The end falls back to the current time at most, so the next append does not wait
// for dropped steps.
void Timeline::clear() {
    for (auto& c : children_) c->parent_ = nullptr;
    children_.clear();
    hadChildren_ = false;
    end_ = std::max(0.0, std::min(end_, currentTime()));
}

void Timeline::remove(const AnimationPtr& step) {
    if (!step || step->parent_ != this) return;
    children_.erase(std::remove(children_.begin(), children_.end(), step), children_.end());
    step->parent_ = nullptr;
    step->kill();
    workOutEnd();
}

void Timeline::workOutEnd() {
    // A step already run holds nothing: what is appended never starts before the current time anyway.
    double end = 0;
    for (const auto& c : children_)
        if (!c->killed_ && !c->finished_) end = std::max(end, c->position_ + c->delay_ + c->duration());
    end_ = end;
    if (parent_) parent_->workOutEnd();
}

std::vector<AnimationPtr> Timeline::getChildren() const {
    std::vector<AnimationPtr> out;
    for (const auto& c : children_)
        if (!c->killed_ && !c->finished_) out.push_back(c);
    return out;
}

void Timeline::onKilled() {
    // The copy keeps the steps alive and reachable after clear, and each is killed once it no
    // longer belongs here.
    auto kids = children_;
    clear();
    for (auto& c : kids) c->kill();
}

void Timeline::renderAt(double t) {
    if (killed_) return;
    if (dead()) {
        kill();
        return;
    }
    // A callback may let go of the last outside reference; this one holds the timeline until the
    // method returns.
    std::shared_ptr<Animation> keep = shared_from_this();
    const bool outer = !rendering_;
    rendering_ = true;
    // Clears the flag on each way out, but only for the outermost call, so a re-entrant one leaves
    // it set for its caller.
    struct Done {
        bool& flag;
        bool outer;
        ~Done() {
            if (outer) flag = false;
        }
    } done{rendering_, outer};
    // Steps may add or remove others as they run; a step added now waits for a later pass.
    std::vector<AnimationPtr> snapshot = children_;
    for (auto& child : snapshot) {
        if (killed_ || paused_) break;
        if (child->parent_ != this) continue;  // moved or dropped meanwhile
        if (child->dead()) {
            child->kill();
            continue;
        }
        if (child->paused_ || child->finished_) continue;
        // At time 7 a step placed at 5 gets 2, its delay still included.
        child->renderAt(t - child->position_);
    }
    if (killed_) return;
    children_.erase(std::remove_if(children_.begin(), children_.end(),
                                   [&](const AnimationPtr& c) {
                                       bool drop = c->killed_ || (autoRemove_ && c->finished_);
                                       if (drop) c->parent_ = nullptr;
                                       return drop;
                                   }),
                    children_.end());
    bool allDone =
        std::all_of(children_.begin(), children_.end(), [](const AnimationPtr& c) { return c->finished_; });
    // An emptied list passes the allDone test, so hadChildren_ is what limits the callback to once
    // per filling. It is cleared before the callback, so that steps appended there arm it again.
    if (hadChildren_ && allDone && t + TIME_EPSILON >= end_) {
        hadChildren_ = false;
        // A nested timeline is one step of its parent: it ends with its last step.
        if (parent_) finished_ = true;
        call(onComplete_);
    }
}

}  // namespace pf
