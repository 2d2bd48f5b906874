/*
 * Steps a clip through a range of frames on the event loop's clock, so its pace does not follow
 * the display's frame rate. `play` builds a player and `start` puts it beside the clip and
 * registers a frame listener; each tick then runs `forward` or `reverseStep`, which ask
 * `dueFrames` how many steps the elapsed time is worth. When a pass ends, the step either wraps
 * for another loop or calls `clear`, which lets go of the clip, the listener and the callbacks. A
 * player whose `animationMC_` is null has ended or was given no clip, and the callbacks can bring
 * that about in the middle of a step. `dialogAnimation` stands apart and uses tweens instead of a
 * player.
 */
#include "graphics/util/AnimationPlayer.h"

#include <charconv>
#include <cmath>

#include "platform/loop/EventLoop.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "utils/Register.h"

namespace zt {

namespace {
// Without a running event loop the time is 0; `start` then adds no listener either, so the clip
// stays on its initial frame.
int64_t nowMs() {
    auto* loop = pf::EventLoop::currentOrNull();
    return loop ? loop->now() : 0;
}
}  // namespace

// A label that reads entirely as a number counts as that number, cut towards zero, before the
// clip's labels are searched: "12.7" gives 12, while "12a" is looked up as a name.
int AnimationPlayer::getFrame(const pf::MovieClip& clip, const FrameRef& frame) {
    if (!frame.isLabel) return frame.number;
    double number = 0;
    const auto& s = frame.label;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), number);
    if (!s.empty() && ec == std::errc() && end == s.data() + s.size())
        return static_cast<int>(std::trunc(number));
    for (const auto& l : clip.currentLabels())
        if (l.name == s) return l.frame;
    return 0;
}

// Starting is separate from construction because `start` calls `shared_from_this`, which works
// only once a `shared_ptr` owns the player. With a null clip the player comes back not running and
// its end callback is not called.
std::shared_ptr<AnimationPlayer> AnimationPlayer::play(const pf::MovieClipPtr& animation, Options options) {
    auto player = std::make_shared<AnimationPlayer>(animation, std::move(options));
    player->start();
    return player;
}

std::shared_ptr<AnimationPlayer> AnimationPlayer::play(const pf::MovieClipPtr& animation,
                                                       FrameRef initialFrame, FrameRef lastFrame,
                                                       int animationFPS, bool playInLoop, int loops,
                                                       std::function<void()> callbackOnEnd) {
    Options o;
    o.initialFrame = std::move(initialFrame);
    o.lastFrame = std::move(lastFrame);
    o.animationFPS = animationFPS;
    o.playInLoop = playInLoop;
    o.loops = loops;
    o.callbackOnEnd = std::move(callbackOnEnd);
    return play(animation, std::move(o));
}

AnimationPlayer::AnimationPlayer(const pf::MovieClipPtr& animation, Options o)
    : animationMC_(animation),
      isLoop_(o.playInLoop),
      maxLoops_(o.loops),
      timeBetweenLoops_(o.timeBetweenLoops),
      advanceFrames_(o.useAdvanceFrames),
      clearWhenNotVisible_(o.clearNotVisible),
      gotoFrameOnEnd_(std::move(o.gotoFrameOnEnd)),
      isReverse_(o.reverse),
      callback_(std::move(o.callbackOnEnd)) {
    setName("animationPlayer");
    setMouseEnabled(false);
    setMouseChildren(false);
    // A rate below 1 would make no step ever due; one frame per second is the least.
    const int fps = std::max(1, o.animationFPS);
    // Whole milliseconds: 30 frames a second gives 33, 60 gives 16. Above 1000 the division gives
    // 0, which the next line lifts to 1 because `dueFrames` divides by it.
    timePerFrameTarget_ = 1000 / fps;
    if (timePerFrameTarget_ < 1) timePerFrameTarget_ = 1;
    if (!animationMC_) return;
    const int initial = getFrame(*animationMC_, o.initialFrame);
    // The number -1 stands for the clip's final frame, and only here; as an initial frame it would
    // be taken literally.
    int last = (!o.lastFrame.isLabel && o.lastFrame.number == -1) ? animationMC_->totalFrames()
                                                                  : getFrame(*animationMC_, o.lastFrame);
    // `firstFrame_` is the low end and `lastFrameAnimation_` the high end in both directions. A
    // reverse player therefore takes its high end as the initial frame: initial 10 and last 1 give
    // `firstFrame_` 1 and `lastFrameAnimation_` 10, and play starts on 10.
    if (isReverse_) {
        firstFrame_ = last;
        lastFrameAnimation_ = initial;
    } else {
        firstFrame_ = initial;
        firstFrameIsLabel_ = o.initialFrame.isLabel;
        lastFrameAnimation_ = last;
    }
    initialFrame_ = initial;
}

// Covers a player dropped without `clear`: the listener goes, but the end callback does not run.
AnimationPlayer::~AnimationPlayer() {
    if (frameListener_) {
        if (auto* loop = pf::EventLoop::currentOrNull()) loop->removeFrameListener(frameListener_);
    }
}

void AnimationPlayer::start() {
    if (!animationMC_) return;
    if (auto* parent = animationMC_->parent()) parent->addChild(shared_from_this());
    timeStartFrame_ = nowMs();
    timeNextFrame_ = timeStartFrame_ + timePerFrameTarget_;
    // A label that is not found resolves to 0, and play then starts from frame 1.
    animationMC_->gotoAndStop(initialFrame_ > 0 ? initialFrame_ : 1);
    // The listener holds the player weakly, so that the registration alone does not keep it alive;
    // its place in the parent does.
    std::weak_ptr<AnimationPlayer> weak = std::static_pointer_cast<AnimationPlayer>(shared_from_this());
    if (auto* loop = pf::EventLoop::currentOrNull())
        frameListener_ = loop->addFrameListener(
            [weak] {
                if (auto p = weak.lock()) p->isReverse_ ? p->reverseStep() : p->forward();
            },
            owner());
}

void AnimationPlayer::setGotoFrameOnEnd(FrameRef frame) {
    gotoFrameOnEnd_ = std::move(frame);
}

// Turns the time since `timeStartFrame_` into whole steps and carries the remainder in `delay_`,
// so that uneven ticks lose no time. At 33 ms a frame, ticks at 50 and 100 ms give 1 step with 17
// left over, then 1 step with 34 carried, which makes 2 steps and leaves 1. It changes the timing
// state, so it must run at most once per tick.
int AnimationPlayer::dueFrames(int64_t now) {
    const int64_t elapsed = now - timeStartFrame_;
    int64_t due = elapsed / timePerFrameTarget_;
    delay_ += elapsed % timePerFrameTarget_;
    if (delay_ >= timePerFrameTarget_) {
        due += delay_ / timePerFrameTarget_;
        delay_ %= timePerFrameTarget_;
    }
    timeNextFrame_ += timePerFrameTarget_;
    return static_cast<int>(std::max<int64_t>(0, due));
}

void AnimationPlayer::forward() {
    auto keep = shared_from_this();
    if (!animationMC_ || !animationMC_->parent()) {
        clear();
        return;
    }
    if (clearWhenNotVisible_ && !animationMC_->visible()) {
        clear();
        return;
    }
    const int64_t now = nowMs();
    bool pauseEnded = false;
    // The pause is held on the first frame from the second pass on, measured from the wrap that
    // set `timeStartFrame_`. A start frame given as a label, even a numeric one, gets no pause.
    if (timeBetweenLoops_ > 0 && currentLoop_ > 1 && !firstFrameIsLabel_ &&
        animationMC_->currentFrame() == firstFrame_) {
        if (now - timeStartFrame_ < timeBetweenLoops_) return;
        timeStartFrame_ = now;
        pauseEnded = true;
    }
    const bool due = pauseEnded || now >= timeNextFrame_;
    int frames = 0;
    if (due) {
        frames = dueFrames(now);
        // The clock was just restarted, so `dueFrames` would give 0; one forced step takes the
        // clip off the first frame, or the pause would begin again.
        if (pauseEnded) frames = 1;
    }
    if (animationMC_->currentFrame() < lastFrameAnimation_) {
        if (!due) return;
        // Catches up after a slow tick by visiting each frame in turn, so the step callback sees
        // them all; the other branch moves one frame per due tick however late it is.
        if (advanceFrames_) {
            for (int i = 0; i < frames; ++i) {
                if (!animationMC_ || animationMC_->currentFrame() >= lastFrameAnimation_) break;
                animationMC_->gotoAndStop(animationMC_->currentFrame() + 1);
                if (onFrameCallback) onFrameCallback();
                // The step callback may have called `clear`, which empties `animationMC_`.
                if (!animationMC_) return;
            }
            timeStartFrame_ = now;
        } else {
            animationMC_->gotoAndStop(animationMC_->currentFrame() + 1);
            if (onFrameCallback) onFrameCallback();
        }
        return;
    }
    // `maxLoops_` counts passes, and the first is already number 1: with 3 the clip wraps twice
    // and ends after the third pass. With 0 it still plays once, and -1 repeats without limit.
    if (isLoop_ && animationMC_->parent() && (maxLoops_ == -1 || currentLoop_ < maxLoops_)) {
        animationMC_->gotoAndStop(firstFrame_ > 0 ? firstFrame_ : 1);
        if (onFrameCallback) onFrameCallback();
        timeStartFrame_ = now;
        ++currentLoop_;
        return;
    }
    clear();
}

// The mirror of `forward`, down to `firstFrame_`, without the pause between loops.
void AnimationPlayer::reverseStep() {
    auto keep = shared_from_this();
    if (!animationMC_) {
        clear();
        return;
    }
    if (clearWhenNotVisible_ && !animationMC_->visible()) {
        clear();
        return;
    }
    const int64_t now = nowMs();
    const bool due = now >= timeNextFrame_;
    const int frames = due ? dueFrames(now) : 0;
    if (animationMC_->currentFrame() > firstFrame_) {
        if (!due) return;
        if (advanceFrames_) {
            for (int i = 0; i < frames; ++i) {
                if (!animationMC_ || animationMC_->currentFrame() <= firstFrame_) break;
                animationMC_->gotoAndStop(animationMC_->currentFrame() - 1);
                if (onFrameCallback) onFrameCallback();
                if (!animationMC_) return;
            }
            timeStartFrame_ = now;
        } else {
            animationMC_->gotoAndStop(animationMC_->currentFrame() - 1);
            if (onFrameCallback) onFrameCallback();
        }
        return;
    }
    if (isLoop_ && animationMC_->parent() && (maxLoops_ == -1 || currentLoop_ < maxLoops_)) {
        animationMC_->gotoAndStop(lastFrameAnimation_);
        timeStartFrame_ = now;
        ++currentLoop_;
        return;
    }
    clear();
}

void AnimationPlayer::clear(bool remove, bool applyCallback) {
    // Leaving the parent may release the last other reference to the player, and its members are
    // still used below.
    auto keep = shared_from_this();
    if (animationMC_) {
        // The end frame is resolved now and not at the start, so it can be set while playing. An
        // unknown label gives 0, and the clip then stops where it is.
        int end = gotoFrameOnEnd_ ? getFrame(*animationMC_, *gotoFrameOnEnd_) : 0;
        if (end > 0)
            animationMC_->gotoAndStop(end);
        else
            animationMC_->stop();
        if (remove && parent()) parent()->removeChild(this);
    }
    animationMC_.reset();
    if (frameListener_) {
        if (auto* loop = pf::EventLoop::currentOrNull()) loop->removeFrameListener(frameListener_);
        frameListener_ = 0;
    }
    if (callback_ && applyCallback) {
        // The callback is moved out and runs after the clip and listener are let go, so it sees
        // `isRunning()` false, can start another player on the clip, and cannot run twice if it
        // calls `clear` again.
        auto cb = std::move(callback_);
        callback_ = nullptr;
        cb();
    }
    callback_ = nullptr;
    onFrameCallback = nullptr;
}

void AnimationPlayer::dialogAnimation(pf::DisplayObject& dialog, std::function<void()> callbackOnEnd,
                                      double animDuration) {
    if (!Register::getInstance().get("extraAnimation", false).toBoolean()) {
        if (callbackOnEnd) callbackOnEnd();
        return;
    }
    // The dialog lands on a whole pixel: from y 100.6 it starts at 76.6 and slides to 100. The
    // callback belongs to this slide; the overlay's fade takes half as long and reports nothing.
    const double target = std::trunc(dialog.y());
    pf::DisplayObjectPtr overlay;
    if (auto* c = dynamic_cast<pf::DisplayObjectContainer*>(&dialog)) overlay = c->getChildByName("overlay");
    double overlayAlpha = 1;
    if (overlay) {
        overlayAlpha = overlay->alpha();
        overlay->setAlpha(0.2);
    }
    dialog.setY(dialog.y() - 24);
    pf::Tween::to(dialog, animDuration, {{"y", target}},
                  {.ease = pf::Ease::cubicOut, .onComplete = callbackOnEnd, .owner = dialog.owner()});
    if (overlay)
        pf::Tween::to(*overlay, animDuration / 2, {{"alpha", overlayAlpha}},
                      {.ease = pf::Ease::cubicOut, .owner = overlay->owner()});
}

}  // namespace zt
