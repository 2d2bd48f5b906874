#pragma once

#include <memory>

#include "platform/loop/Owner.h"

namespace pf {

class Timeline;

/// A tween, a delayed call or a timeline: something that plays over time on
/// the loop's clock, from its place in a timeline (or from when it was made),
/// after its delay. It ends early when killed or when its owner goes.
class Animation : public std::enable_shared_from_this<Animation> {
  public:
    virtual ~Animation() = default;
    Animation(const Animation&) = delete;
    Animation& operator=(const Animation&) = delete;

    double delay() const { return delay_; }
    /// The length after the delay (repeats included), in seconds or frames.
    virtual double duration() const = 0;
    bool useFrames() const { return useFrames_; }

    bool paused() const { return paused_; }
    void pause();
    void resume();
    void play() { resume(); }
    /// Ends it now, without its completion callback.
    void kill();
    bool killed() const { return killed_; }
    bool started() const { return started_; }
    bool finished() const { return finished_; }
    /// Started, not finished, not killed and not paused.
    bool isActive() const { return started_ && !finished_ && !killed_ && !paused_; }
    Timeline* timeline() const { return parent_; }
    const OwnerRef& owner() const { return owner_; }

    /// Times closer than this count as equal (sums of seconds are not exact).
    static constexpr double TIME_EPSILON = 1e-9;

  protected:
    Animation() = default;
    friend class Timeline;
    friend class TweenEngine;

    /// Plays to localTime, measured from this animation's place (its delay included).
    virtual void renderAt(double localTime) = 0;
    /// Gone for good: killed, or its owner (or target) went.
    virtual bool dead() const { return killed_ || !owner_.alive(); }
    virtual void onKilled() {}
    /// The clock of the parent timeline, or of the loop for a top-level animation.
    double parentTimeNow() const;
    /// Puts a top-level animation back on the loop's clock.
    void ensureScheduled();
    /// Runs a callback; what it throws goes to the loop's uncaught-error handler.
    static void call(const std::function<void()>& fn);

    double position_ = 0;
    double delay_ = 0;
    bool useFrames_ = false;
    bool paused_ = false;
    double pausedAt_ = 0;
    bool killed_ = false;
    bool started_ = false;
    bool finished_ = false;
    bool scheduled_ = false;
    OwnerRef owner_;
    Timeline* parent_ = nullptr;
};

using AnimationPtr = std::shared_ptr<Animation>;

}  // namespace pf
