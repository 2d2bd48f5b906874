#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace pf {

struct OwnerState {
    uint64_t generation = 0;
};

/// A weak tie to an owner: alive while the owner lives and has not cancelled
/// since the tie was made. An unbound ref is always alive.
class OwnerRef {
  public:
    OwnerRef() = default;
    OwnerRef(const std::shared_ptr<OwnerState>& s) : state_(s), generation_(s->generation), bound_(true) {}
    bool alive() const {
        if (!bound_) return true;
        auto s = state_.lock();
        return s && s->generation == generation_;
    }
    bool bound() const { return bound_; }

  private:
    std::weak_ptr<OwnerState> state_;
    uint64_t generation_ = 0;
    bool bound_ = false;
};

class TaskHandle;

/// Everything a screen, table or engine schedules or listens to is tied to its
/// Owner; cancelAll() (or destruction) ends all of it at once, so nothing
/// reaches an object that has left.
class Owner {
  public:
    Owner() : state_(std::make_shared<OwnerState>()) {}
    ~Owner() { cancelAll(); }
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    /// Ends everything tied so far; later ties work again.
    void cancelAll() { ++state_->generation; }
    OwnerRef ref() const { return OwnerRef(state_); }
    operator OwnerRef() const { return ref(); }

    /// Runs fn after the given seconds on the current loop.
    TaskHandle delayedCall(double seconds, std::function<void()> fn) const;
    /// Runs fn after the given number of frames.
    TaskHandle delayedFrames(int frames, std::function<void()> fn) const;
    /// Runs fn on a later turn of the loop.
    TaskHandle callLater(std::function<void()> fn) const;

  private:
    std::shared_ptr<OwnerState> state_;
};

}  // namespace pf
