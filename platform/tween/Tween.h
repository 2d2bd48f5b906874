#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/tween/Animation.h"
#include "platform/tween/Ease.h"

namespace pf {

class DisplayObject;
class Tweenable;

/// Names a delayed call (or tween) so that it can be cancelled later by
/// that name: the object it works for and the action, as "this, showHint".
struct CallKey {
    const void* object = nullptr;
    std::string name{};
    bool empty() const { return object == nullptr && name.empty(); }
    bool operator==(const CallKey& o) const { return object == o.object && name == o.name; }
};

/// How a starting tween treats other tweens of the same target.
enum class Overwrite {
    None,  // both run
    Auto,  // the properties this tween animates stop being animated by the running ones
    All,   // every other tween of the target is killed when this one is made
};

/// Property values to tween to (or from), by name: any numeric property of
/// the target, plus "scale" (both scales) and, for display objects, "tint"
/// (a colour 0xRRGGBB, or -1 to remove a tint).
using TweenProps = std::vector<std::pair<std::string, double>>;

/// Options of a tween or delayed call.
struct TweenVars {
    double delay = 0;
    /// Empty: the default curve (quadratic out).
    EaseFunction ease{};
    std::function<void()> onStart{};
    std::function<void()> onUpdate{};
    std::function<void()> onComplete{};
    /// The tween ends, silently, when its owner goes.
    OwnerRef owner{};
    /// Delay and duration count display frames instead of seconds.
    bool useFrames = false;
    /// Extra passes (-1: for ever), alternating direction with yoyo.
    int repeat = 0;
    bool yoyo = false;
    double repeatDelay = 0;
    bool paused = false;
    Overwrite overwrite = Overwrite::Auto;
    /// Sets the start values at once instead of when the delay is over (from-tweens always do).
    bool immediateRender = false;
    /// Values set on the target as the tween starts, before it reads where it starts from: a tween
    /// queued behind others starts from them, wherever the target stands when it was made.
    TweenProps startAt{};
    CallKey key{};
};


/// A tween of numeric properties over a duration, with a delay, an easing
/// curve and start, update and completion callbacks. Made tweens play at
/// once (after their delay) unless placed in a timeline. A tween ends with
/// its target and with its owner.
class Tween : public Animation {
  public:
    static std::shared_ptr<Tween> to(DisplayObject& target, double duration, const TweenProps& props,
                                     TweenVars vars = {});
    static std::shared_ptr<Tween> to(Tweenable& target, double duration, const TweenProps& props,
                                     TweenVars vars = {});
    /// From the given values to the current ones.
    static std::shared_ptr<Tween> from(DisplayObject& target, double duration, const TweenProps& props,
                                       TweenVars vars = {});
    static std::shared_ptr<Tween> from(Tweenable& target, double duration, const TweenProps& props,
                                       TweenVars vars = {});
    /// Calls fn after the delay (seconds, or frames with useFrames).
    static std::shared_ptr<Tween> delayedCall(double delay, std::function<void()> fn, TweenVars vars = {});

    /// Kills every tween of the target (with complete: jumps them to their end first).
    static void killTweensOf(const DisplayObject& target, bool complete = false);
    static void killTweensOf(const Tweenable& target, bool complete = false);
    /// Kills the pending delayed calls (and tweens) made with the key.
    static void killDelayedCallsTo(const CallKey& key);
    static bool isTweening(const DisplayObject& target);
    static std::vector<std::shared_ptr<Tween>> getTweensOf(const DisplayObject& target);

    double duration() const override;
    /// Progress of the current pass, 0..1.
    double progress() const { return progress_; }
    const void* target() const { return target_.id; }
    const CallKey& key() const { return key_; }
    /// The properties still animated (an overwrite may take some away).
    std::vector<std::string> properties() const;
    /// Jumps to the end now: end values, update and completion callbacks.
    void complete();

    struct Target {
        const void* id = nullptr;
        std::weak_ptr<const void> life;
        OwnerRef targetOwner;
        std::function<bool(std::string_view, double&)> get;
        std::function<bool(std::string_view, double)> set;
        bool isDisplay = false;
    };
    Tween(Target target, double duration, TweenVars vars);

  protected:
    void renderAt(double localTime) override;
    bool dead() const override;

  private:
    struct Prop {
        std::string name;
        double start = 0;
        double end = 0;
        bool fromMode = false;  // start is given, end is read
    };

    static std::shared_ptr<Tween> make(Target target, double duration, const TweenProps& props,
                                       TweenVars vars, bool from);
    void addProps(const TweenProps& props, bool from);
    void start();
    void apply(double eased);
    void overwriteOthers();
    double totalDuration() const;

    Target target_;
    double duration_;
    EaseFunction ease_;
    std::function<void()> onStart_, onUpdate_, onComplete_;
    int repeat_;
    bool yoyo_;
    double repeatDelay_;
    Overwrite overwrite_;
    bool immediateRender_;
    TweenProps startAt_;
    CallKey key_;
    std::vector<Prop> props_;
    bool hadProps_ = false;
    double progress_ = 0;
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace pf
