#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "platform/loop/EventLoop.h"
#include "platform/loop/Owner.h"
#include "platform/tween/Timeline.h"
#include "system/SystemTimers.h"

namespace zt {

/// The timers a table gives its local game system: the table's loop, bound
/// to the table's owner token, so that a system's steps end with the table.
class TableTimers : public SystemTimers {
  public:
    /// timeline: the table's animation queue, read when a step is to wait behind it.
    explicit TableTimers(pf::OwnerRef owner, std::function<pf::TimelinePtr()> timeline = {})
        : owner_(std::move(owner)), timeline_(std::move(timeline)) {}
    ~TableTimers() override { cancelAll(); }

    int64_t now() const override;
    int64_t wallNow() const override;
    Id schedule(int64_t ms, std::function<void()> fn) override;
    Id scheduleAfterAnimations(int64_t ms, std::function<void()> fn) override;
    Id scheduleFrames(double frames, std::function<void()> fn) override;
    void cancel(Id id) override;
    void cancelAll() override;

  private:
    pf::OwnerRef owner_;
    std::function<pf::TimelinePtr()> timeline_;
    Id next_ = 1;
    std::map<Id, pf::TaskHandle> pending_;
    /// A step queued on the animation timeline or counted in frames, live while its flag is set.
    struct Queued {
        std::shared_ptr<bool> live;
        /// Where it waits on the animation timeline (none for a step counted in frames).
        std::weak_ptr<pf::Timeline> timeline{};
        std::weak_ptr<pf::Animation> step{};
    };
    /// Switches the step off and lets its timeline go of it, so that it holds back nothing after it.
    static void drop(const Queued& q);
    std::map<Id, Queued> queued_;
};

}  // namespace zt
