#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/tween/Animation.h"

namespace pf {

struct TimelineVars {
    OwnerRef owner{};
    bool paused = false;
    /// Finished steps leave the timeline.
    bool autoRemoveChildren = true;
    /// Called each time the timeline runs out of steps.
    std::function<void()> onComplete{};
    /// Bounds on the queue (0: none): a step appended while more steps than maxSteps wait, or
    /// while the queue reaches more than maxBacklog seconds ahead, first plays the queue to its
    /// end at once (catchUp), so a flood of steps never waits minutes nor grows without bound.
    size_t maxSteps = 0;
    double maxBacklog = 0;
};

/// A sequence of tweens, delayed calls and nested timelines. An appended
/// step starts when every step appended before it has ended (at once when
/// none is left), after its own delay; a group appended together starts at
/// that point, each member after its own delay; an inserted step starts now
/// (or at a label still ahead), beside the queue. The timeline can pause,
/// resume and be killed; steps made elsewhere are taken over when placed.
///
/// A killed timeline drops its steps and comes back to life when given new
/// ones, so a screen that clears its queue may go on using it.
class Timeline : public Animation {
  public:
    static std::shared_ptr<Timeline> create(TimelineVars vars = {});
    explicit Timeline(TimelineVars vars);

    void append(const AnimationPtr& step, double offset = 0);
    /// The steps start together at the current end plus offset, each after
    /// the previous by stagger seconds.
    void appendMultiple(const std::vector<AnimationPtr>& steps, double offset = 0, double stagger = 0);
    /// Starts the step at the given time of the timeline, or now when that has passed.
    void insert(const AnimationPtr& step, double at = 0);
    /// Starts the step at the label (now when the label has passed or is unknown).
    void insert(const AnimationPtr& step, const std::string& label);
    void insertMultiple(const std::vector<AnimationPtr>& steps, double at = 0, double stagger = 0);
    /// Marks the current end of the sequence.
    void addLabel(const std::string& name);
    void addLabel(const std::string& name, double at);
    /// -1 when there is no such label.
    double labelTime(const std::string& name) const;
    /// Drops every step without running the rest of it.
    void clear();
    /// Lets go of one step without running the rest of it; the sequence's end is worked out again
    /// from the steps still to run, so what is appended afterwards no longer waits for it. Steps
    /// placed before keep their times. A step the timeline does not hold is ignored.
    void remove(const AnimationPtr& step);
    /// The steps still waiting or playing.
    std::vector<AnimationPtr> getChildren() const;
    bool empty() const { return children_.empty(); }
    /// The step placed last (the latest to start), or none.
    AnimationPtr lastStep() const { return children_.empty() ? nullptr : children_.back(); }
    /// Plays every step to its end now, in order, as if their time had passed (not while paused,
    /// nor from inside the timeline's own steps); steps placed meanwhile run in their own time.
    void catchUp();
    /// How many times a bound made the timeline catch up.
    int catchUps() const { return catchUps_; }

    /// The timeline's own clock, in seconds from its start.
    double currentTime() const;
    /// Where the sequence ends now, on the timeline's clock.
    double endTime() const { return end_; }
    double duration() const override { return end_; }

  protected:
    void renderAt(double localTime) override;
    void onKilled() override;

  private:
    void adopt(const AnimationPtr& step, double position);
    /// Catches up when a bound is passed, before a step is appended.
    void keepBounds();
    /// The end of the steps still to run (and the parent's, for a nested timeline).
    void workOutEnd();

    std::vector<AnimationPtr> children_;
    std::map<std::string, double> labels_;
    double end_ = 0;
    bool autoRemove_;
    bool hadChildren_ = false;
    std::function<void()> onComplete_;
    size_t maxSteps_ = 0;
    double maxBacklog_ = 0;
    bool rendering_ = false;
    int catchUps_ = 0;
};

using TimelinePtr = std::shared_ptr<Timeline>;

}  // namespace pf
