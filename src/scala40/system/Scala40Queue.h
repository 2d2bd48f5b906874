#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

#include "system/SystemTimers.h"

namespace zt {

/// The engine's own queue of delayed calls: each appended call runs once every
/// call appended before it has run, its delay counted from then. It paces the
/// engine's table calls and the first bot move of a game.
class Scala40Queue {
  public:
    Scala40Queue() = default;
    ~Scala40Queue();
    Scala40Queue(const Scala40Queue&) = delete;
    Scala40Queue& operator=(const Scala40Queue&) = delete;

    void setTimers(std::shared_ptr<SystemTimers> timers);
    /// Appends fn to run ms after the calls before it; the id removes it again.
    uint64_t append(int64_t ms, std::function<void()> fn);
    /// Drops one call not yet run (an unknown id is ignored).
    void remove(uint64_t id);
    /// Drops every call not yet run.
    void clear();
    size_t size() const { return steps_.size(); }

  private:
    struct Step {
        uint64_t id;
        int64_t ms;
        std::function<void()> fn;
    };
    void startFront();
    void runFront();

    std::shared_ptr<SystemTimers> timers_;
    std::deque<Step> steps_;
    uint64_t nextId_ = 1;
    // The step whose timer runs, and that timer.
    uint64_t running_ = 0;
    SystemTimers::Id timer_ = 0;
};

}  // namespace zt
