#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace zt {

/// A frame of a clip by number or by label.
struct FrameRef {
    FrameRef(int n) : number(n) {}
    FrameRef(const char* l) : label(l), isLabel(true) {}
    FrameRef(std::string l) : label(std::move(l)), isLabel(true) {}
    int number = 0;
    std::string label;
    bool isLabel = false;
};

/// Plays a stretch of frames of a timeline clip at a rate of its own,
/// whatever the display's frame rate, forwards or backwards, once, a number
/// of times or for ever, with an optional pause between passes; calls a
/// function on every step and another at the end, and leaves the clip on a
/// chosen frame. The player is an empty clip placed beside the animated
/// clip (in its parent), which keeps it alive while it runs.
class AnimationPlayer : public pf::Sprite {
  public:
    struct Options {
        FrameRef initialFrame = 1;
        FrameRef lastFrame = -1;
        int animationFPS = 30;
        bool playInLoop = false;
        int loops = -1;
        std::function<void()> callbackOnEnd{};
        bool useAdvanceFrames = true;
        bool clearNotVisible = false;
        std::optional<FrameRef> gotoFrameOnEnd{};
        int timeBetweenLoops = 0;
        bool reverse = false;
    };

    /// Starts playing the clip (which must have a parent).
    static std::shared_ptr<AnimationPlayer> play(const pf::MovieClipPtr& animation, Options options);
    static std::shared_ptr<AnimationPlayer> play(const pf::MovieClipPtr& animation,
                                                 FrameRef initialFrame = 1, FrameRef lastFrame = -1,
                                                 int animationFPS = 30, bool playInLoop = false,
                                                 int loops = -1, std::function<void()> callbackOnEnd = {});

    AnimationPlayer(const pf::MovieClipPtr& animation, Options options);
    ~AnimationPlayer() override;
    std::string typeName() const override { return "AnimationPlayer"; }

    void setCallback(std::function<void()> callback) { callback_ = std::move(callback); }
    void setGotoFrameOnEnd(FrameRef frame);
    bool isRunning() const { return animationMC_ != nullptr; }
    /// Ends the player: the clip goes to the end frame (or stops where it
    /// is), the player leaves the clip's parent (with remove) and the end
    /// callback runs once (with applyCallback).
    void clear(bool remove = true, bool applyCallback = true);

    std::function<void()> onFrameCallback;

    /// The frame number of a frame reference on the clip: a number as it is, a
    /// label by the clip's first label of that name, 0 when there is none.
    static int getFrame(const pf::MovieClip& clip, const FrameRef& frame);

    /// The standard entrance of a dialog: a short slide into place and the
    /// fade-in of its `overlay`, only while the stored "extraAnimation" is on;
    /// otherwise the callback runs at once.
    static void dialogAnimation(pf::DisplayObject& dialog, std::function<void()> callbackOnEnd = {},
                                double animDuration = 0.4);

    int firstFrame() const { return firstFrame_; }
    int lastFrameAnimation() const { return lastFrameAnimation_; }
    int timePerFrameTarget() const { return timePerFrameTarget_; }
    int currentLoop() const { return currentLoop_; }

  private:
    void start();
    int dueFrames(int64_t now);
    void forward();
    void reverseStep();

    pf::MovieClipPtr animationMC_;
    int initialFrame_ = 1;
    int firstFrame_ = 1;
    int lastFrameAnimation_ = 1;
    int timePerFrameTarget_ = 33;
    int64_t timeNextFrame_ = 0;
    int64_t timeStartFrame_ = 0;
    int64_t delay_ = 0;
    bool isLoop_ = false;
    int maxLoops_ = -1;
    int currentLoop_ = 1;
    int timeBetweenLoops_ = 0;
    bool advanceFrames_ = true;
    bool clearWhenNotVisible_ = false;
    std::optional<FrameRef> gotoFrameOnEnd_;
    bool isReverse_ = false;
    bool firstFrameIsLabel_ = false;
    std::function<void()> callback_;
    uint64_t frameListener_ = 0;
};

using AnimationPlayerPtr = std::shared_ptr<AnimationPlayer>;

}  // namespace zt
