#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/tween/Animation.h"

namespace pf {

class EventLoop;
class LoopPoster;
class Tween;
struct CallKey;

/// The clock of the tweening facility on this thread's event loop: every
/// frame pulse it plays the top-level tweens, delayed calls and timelines to
/// the loop's time. It listens for frames only while something plays.
class TweenEngine : public std::enable_shared_from_this<TweenEngine> {
  public:
    /// The engine of the current loop (a new loop gets a fresh engine).
    static TweenEngine& current();
    ~TweenEngine();

    /// Seconds of the loop's clock, or its frame count.
    double now(bool frames) const;
    void add(AnimationPtr animation);
    void remove(Animation* animation);
    /// Plays everything to now; a second call within one frame does nothing.
    void tick();
    /// Keeps track of a tween for the look-ups by target and by key.
    void track(const std::shared_ptr<Tween>& tween);
    std::vector<std::shared_ptr<Tween>> tweensOf(const void* target) const;
    std::vector<std::shared_ptr<Tween>> delayedCallsTo(const CallKey& key) const;
    /// Top-level animations still playing.
    size_t activeCount() const { return roots_.size(); }

  private:
    TweenEngine() = default;
    void listen();
    void unlisten();

    EventLoop* loop_ = nullptr;
    std::weak_ptr<LoopPoster> loopIdentity_;
    uint64_t listener_ = 0;
    bool listening_ = false;
    uint64_t lastTickFrame_ = UINT64_MAX;
    bool ticking_ = false;
    std::vector<AnimationPtr> roots_;
    std::vector<std::weak_ptr<Tween>> tweens_;
};

}  // namespace pf
