#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "system/SystemTimers.h"

namespace zt {

/// The delayed steps of a local game system on its timers: each runs once, unless cancelled, its
/// owner has gone or the system has no table any more by then; all end with the system.
class SystemSteps {
  public:
    SystemSteps() = default;
    SystemSteps(const SystemSteps&) = delete;
    SystemSteps& operator=(const SystemSteps&) = delete;
    ~SystemSteps() { cancelAll(); }

    /// New timers; the steps of the old ones are cancelled.
    void setTimers(std::shared_ptr<SystemTimers> timers);
    /// Runs fn ms from now while owner lives and live() holds; without timers the step is dropped
    /// and false is answered.
    bool later(int64_t ms, std::weak_ptr<const void> owner, std::function<bool()> live,
               std::function<void()> fn);
    /// The same, counted in display frames.
    bool laterFrames(double frames, std::weak_ptr<const void> owner, std::function<bool()> live,
                     std::function<void()> fn);
    void cancelAll();
    size_t pending() const { return steps_.size(); }

  private:
    using Schedule = std::function<SystemTimers::Id(std::function<void()>)>;
    bool add(const Schedule& schedule, std::weak_ptr<const void> owner, std::function<bool()> live,
             std::function<void()> fn);

    std::shared_ptr<SystemTimers> timers_;
    std::vector<SystemTimers::Id> steps_;
};

}  // namespace zt
