/*
 * Moves named numeric properties of a target from a start to an end value along an easing curve,
 * and serves delayed calls as tweens without a target. make builds the tween, settles what it
 * overwrites, tracks it and schedules it; the clock then drives renderAt, which waits out the
 * delay, runs start once and applies the eased progress until the total time is over. Target
 * access goes through the get and set functions of Target, so display objects and plain values
 * share one path. User callbacks may kill or complete the tween, hence the repeated checks of
 * killed_ and finished_.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/display/ColorTransform.h"
#include "platform/display/DisplayObject.h"
#include "platform/loop/Trace.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/Tweenable.h"

namespace pf {

namespace {

// The functions hold a bare pointer and do not keep the object alive; life tells dead and apply
// when it has gone.
Tween::Target displayTarget(DisplayObject& o) {
    Tween::Target t;
    t.id = &o;
    t.life = o.lifeToken();
    t.targetOwner = o.owner().ref();
    DisplayObject* p = &o;
    t.get = [p](std::string_view n, double& out) { return p->getNumber(n, out); };
    t.set = [p](std::string_view n, double v) { return p->setNumber(n, v); };
    t.isDisplay = true;
    return t;
}

Tween::Target valueTarget(Tweenable& o) {
    Tween::Target t;
    t.id = &o;
    t.life = o.lifeToken();
    Tweenable* p = &o;
    t.get = [p](std::string_view n, double& out) { return p->getNumber(n, out); };
    t.set = [p](std::string_view n, double v) { return p->setNumber(n, v); };
    return t;
}

}  // namespace

// A negative, NaN or infinite duration or delay becomes 0, which keeps the time sums in renderAt
// meaningful.
Tween::Tween(Target target, double duration, TweenVars vars)
    : target_(std::move(target)),
      duration_(std::isfinite(duration) ? std::max(0.0, duration) : 0),
      ease_(vars.ease ? std::move(vars.ease) : EaseFunction(&Ease::defaultEase)),
      onStart_(std::move(vars.onStart)),
      onUpdate_(std::move(vars.onUpdate)),
      onComplete_(std::move(vars.onComplete)),
      repeat_(vars.repeat),
      yoyo_(vars.yoyo),
      repeatDelay_(std::max(0.0, vars.repeatDelay)),
      overwrite_(vars.overwrite),
      immediateRender_(vars.immediateRender),
      startAt_(std::move(vars.startAt)),
      key_(std::move(vars.key)) {
    delay_ = std::isfinite(vars.delay) ? std::max(0.0, vars.delay) : 0;
    useFrames_ = vars.useFrames;
    owner_ = vars.owner;
}

std::shared_ptr<Tween> Tween::make(Target target, double duration, const TweenProps& props, TweenVars vars,
                                   bool from) {
    // Both options are read before vars is moved into the constructor.
    const bool paused = vars.paused;
    const Overwrite overwrite = vars.overwrite;
    auto tw = std::make_shared<Tween>(std::move(target), duration, std::move(vars));
    TweenEngine& engine = TweenEngine::current();
    if (overwrite == Overwrite::All && tw->target_.id)
        for (auto& other : engine.tweensOf(tw->target_.id)) other->kill();
    tw->addProps(props, from);
    engine.track(tw);
    // Shows the start values at once although the delay still runs. Only from-properties have a
    // start by now; the others read theirs in start.
    if (from || tw->immediateRender_) {
        for (auto& p : tw->props_)
            if (p.fromMode && tw->target_.set) tw->target_.set(p.name, p.start);
    }
    tw->position_ = engine.now(tw->useFrames_);
    if (paused) {
        // Held at local time 0, so the whole delay still lies ahead when it is resumed.
        tw->paused_ = true;
        tw->pausedAt_ = 0;
    }
    tw->ensureScheduled();
    return tw;
}

void Tween::addProps(const TweenProps& props, bool from) {
    for (const auto& [name, value] : props) {
        std::vector<std::pair<std::string, double>> expanded;
        if (name == "scale") {
            expanded = {{"scaleX", value}, {"scaleY", value}};
        } else if (name == "tint" && target_.isDisplay) {
            // A negative value aims at the default transform. Only colour multipliers and offsets
            // are expanded, so a tint leaves the alpha values alone.
            ColorTransform ct =
                value < 0 ? ColorTransform() : ColorTransform::tint(static_cast<uint32_t>(value), 1);
            expanded = {{"redMultiplier", ct.redMultiplier},   {"greenMultiplier", ct.greenMultiplier},
                        {"blueMultiplier", ct.blueMultiplier}, {"redOffset", ct.redOffset},
                        {"greenOffset", ct.greenOffset},       {"blueOffset", ct.blueOffset}};
        } else {
            expanded = {{name, value}};
        }
        for (auto& [n, v] : expanded) {
            if (!std::isfinite(v)) {
                trace("Tween: property \"" + n + "\" has no finite value; skipped");
                continue;
            }
            // The last value for a name wins: scale 2 followed by scaleX 3 gives scaleX 3 and
            // scaleY 2.
            props_.erase(
                std::remove_if(props_.begin(), props_.end(), [&](const Prop& p) { return p.name == n; }),
                props_.end());
            Prop p;
            p.name = n;
            // The current value becomes the end and must be read now, before make writes the start
            // value over it.
            if (from) {
                double current = 0;
                if (!target_.get || !target_.get(n, current)) {
                    trace("Tween: the target has no numeric property \"" + n + "\"");
                    continue;
                }
                p.start = v;
                p.end = current;
                p.fromMode = true;
            } else {
                p.end = v;
            }
            props_.push_back(std::move(p));
        }
    }
    // Tells a tween stripped of its properties by an overwrite from one that had none, such as a
    // delayed call.
    hadProps_ = !props_.empty();
}

std::shared_ptr<Tween> Tween::to(DisplayObject& target, double duration, const TweenProps& props,
                                 TweenVars vars) {
    return make(displayTarget(target), duration, props, std::move(vars), false);
}

std::shared_ptr<Tween> Tween::to(Tweenable& target, double duration, const TweenProps& props,
                                 TweenVars vars) {
    return make(valueTarget(target), duration, props, std::move(vars), false);
}

std::shared_ptr<Tween> Tween::from(DisplayObject& target, double duration, const TweenProps& props,
                                   TweenVars vars) {
    return make(displayTarget(target), duration, props, std::move(vars), true);
}

std::shared_ptr<Tween> Tween::from(Tweenable& target, double duration, const TweenProps& props,
                                   TweenVars vars) {
    return make(valueTarget(target), duration, props, std::move(vars), true);
}

// With no target and zero duration, the first render past the delay finishes it and runs fn as the
// completion callback. This replaces any delay, onComplete and overwrite given in vars.
std::shared_ptr<Tween> Tween::delayedCall(double delay, std::function<void()> fn, TweenVars vars) {
    vars.delay = delay;
    vars.onComplete = std::move(fn);
    vars.overwrite = Overwrite::None;
    return make(Target(), 0, {}, std::move(vars), false);
}

void Tween::killTweensOf(const DisplayObject& target, bool complete) {
    for (auto& t : TweenEngine::current().tweensOf(&target)) complete ? t->complete() : t->kill();
}

void Tween::killTweensOf(const Tweenable& target, bool complete) {
    for (auto& t : TweenEngine::current().tweensOf(&target)) complete ? t->complete() : t->kill();
}

void Tween::killDelayedCallsTo(const CallKey& key) {
    for (auto& t : TweenEngine::current().delayedCallsTo(key)) t->kill();
}

// A tween still in its delay does not count, as started_ is set when the delay is over.
bool Tween::isTweening(const DisplayObject& target) {
    for (auto& t : TweenEngine::current().tweensOf(&target))
        if (t->started() && !t->paused()) return true;
    return false;
}

std::vector<std::shared_ptr<Tween>> Tween::getTweensOf(const DisplayObject& target) {
    return TweenEngine::current().tweensOf(&target);
}

double Tween::totalDuration() const {
    if (repeat_ < 0) return std::numeric_limits<double>::infinity();
    // Pauses lie between passes, not after the last: duration 2, repeat 2 and repeatDelay 1 give 6
    // + 2 = 8.
    return duration_ * (repeat_ + 1) + repeatDelay_ * repeat_;
}

double Tween::duration() const {
    return totalDuration();
}

std::vector<std::string> Tween::properties() const {
    std::vector<std::string> names;
    for (const auto& p : props_) names.push_back(p.name);
    return names;
}

bool Tween::dead() const {
    if (Animation::dead()) return true;
    // This test must come before the next: without a target the weak pointer is empty and reports
    // expired, which would end each delayed call at once.
    if (!target_.id) return false;
    return target_.life.expired() || !target_.targetOwner.alive();
}

// The order matters: startAt values are set before the start values are read, and others are
// overwritten only after that, so this tween carries on from where they left the target. onStart
// comes last and finds all of it settled.
void Tween::start() {
    started_ = true;
    if (target_.set)
        for (const auto& [name, value] : startAt_) target_.set(name, value);
    for (auto it = props_.begin(); it != props_.end();) {
        if (it->fromMode) {
            ++it;
            continue;
        }
        double current = 0;
        if (!target_.get || !target_.get(it->name, current)) {
            trace("Tween: the target has no numeric property \"" + it->name + "\"");
            // An unreadable property is dropped and the rest still play.
            it = props_.erase(it);
            continue;
        }
        it->start = current;
        ++it;
    }
    if (overwrite_ == Overwrite::Auto) overwriteOthers();
    call(onStart_);
}

void Tween::overwriteOthers() {
    if (!target_.id || props_.empty()) return;
    for (auto& other : TweenEngine::current().tweensOf(target_.id)) {
        // Tweens still waiting keep their properties; with Auto they do their own overwriting when
        // they start.
        if (other.get() == this || !other->started_ || other->finished_ || other->killed_) continue;
        auto& op = other->props_;
        op.erase(std::remove_if(op.begin(), op.end(),
                                [&](const Prop& p) {
                                    return std::any_of(props_.begin(), props_.end(),
                                                       [&](const Prop& mine) { return mine.name == p.name; });
                                }),
                 op.end());
        // Killed rather than finished, so its completion callback does not run.
        if (other->hadProps_ && op.empty()) other->kill();
    }
}

void Tween::apply(double eased) {
    // Checked again here because a callback run since the last check may have destroyed the
    // target.
    if (!target_.set || (target_.id && target_.life.expired())) return;
    // From 10 to 20, an eased value of 0.75 sets 17.5; a curve that overshoots goes beyond the end
    // value.
    for (const auto& p : props_) target_.set(p.name, p.start + (p.end - p.start) * eased);
}

void Tween::renderAt(double t) {
    if (finished_ || killed_) return;
    if (dead()) {
        kill();
        return;
    }
    if (t + TIME_EPSILON < delay_) return;
    // A callback may drop the last outside reference, so the tween holds itself until the method
    // returns.
    std::shared_ptr<Animation> keep = shared_from_this();
    if (!started_) {
        start();
        if (killed_ || finished_) return;
    }
    const double tt = std::max(0.0, t - delay_);
    const double total = totalDuration();
    const bool done = tt + TIME_EPSILON >= total;
    // Stays 1 for a zero duration, which goes straight to the end value and avoids dividing by 0.
    double p = 1;
    if (duration_ > 0) {
        if (done) {
            // With yoyo and an odd number of repeats the last pass runs backwards and so ends at
            // the start values.
            p = (yoyo_ && repeat_ % 2 == 1) ? 0 : 1;
        } else {
            // Duration 2 and repeatDelay 1 make a cycle of 3: at 3.5 the index is 1, within is 0.5
            // and p is 0.25, or 0.75 with yoyo. During the repeat delay p is capped, so the pass's
            // last value holds.
            double cycle = duration_ + repeatDelay_;
            double index = std::floor(tt / cycle);
            double within = tt - index * cycle;
            p = std::min(within / duration_, 1.0);
            if (yoyo_ && static_cast<long long>(index) % 2 == 1) p = 1 - p;
        }
    }
    progress_ = p;
    apply(ease_(p));
    call(onUpdate_);
    if (done && !killed_ && !finished_) {
        // Set before the callback, so that a call to complete from inside it returns at once.
        finished_ = true;
        call(onComplete_);
    }
}

// Skips what is left of the delay and the passes, running start first if needed so that the start
// values and onStart are not missed. A tween that repeats for ever has no last pass and ends at
// progress 1.
void Tween::complete() {
    if (finished_ || killed_) return;
    std::shared_ptr<Animation> keep = shared_from_this();
    if (!started_) start();
    double p = (repeat_ > 0 && yoyo_ && repeat_ % 2 == 1) ? 0 : 1;
    progress_ = p;
    apply(ease_(p));
    call(onUpdate_);
    if (killed_ || finished_) return;
    finished_ = true;
    call(onComplete_);
}

}  // namespace pf
