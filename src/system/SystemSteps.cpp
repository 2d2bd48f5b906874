/*
 * Hands delayed callbacks to the timers and remembers their ids so that they can be cancelled
 * together. Both ways of scheduling go through add, whose wrapper checks the owner and the live
 * test before it runs the callback.
 */
#include "system/SystemSteps.h"

#include <algorithm>

namespace zt {

void SystemSteps::setTimers(std::shared_ptr<SystemTimers> timers) {
    // Ids belong to the timers that gave them, so they are cancelled before the timers are
    // replaced.
    cancelAll();
    timers_ = std::move(timers);
}

bool SystemSteps::later(int64_t ms, std::weak_ptr<const void> owner, std::function<bool()> live,
                        std::function<void()> fn) {
    if (!timers_) return false;
    return add([this, ms](std::function<void()> step) { return timers_->schedule(ms, std::move(step)); },
               std::move(owner), std::move(live), std::move(fn));
}

bool SystemSteps::laterFrames(double frames, std::weak_ptr<const void> owner, std::function<bool()> live,
                              std::function<void()> fn) {
    if (!timers_) return false;
    return add(
        [this, frames](std::function<void()> step) { return timers_->scheduleFrames(frames, std::move(step)); },
        std::move(owner), std::move(live), std::move(fn));
}

bool SystemSteps::add(const Schedule& schedule, std::weak_ptr<const void> owner, std::function<bool()> live,
                      std::function<void()> fn) {
    // The id is known only once schedule returns, so the wrapper reads it from a shared cell
    // filled afterwards.
    auto id = std::make_shared<SystemTimers::Id>(0);
    *id = schedule([this, owner, id, live = std::move(live), fn = std::move(fn)] {
        // Holds the owner alive until fn has returned.
        auto keep = owner.lock();
        if (!keep) return;
        // Removed before fn runs, so pending() no longer counts this step and fn may add new ones.
        std::erase(steps_, *id);
        if (live && !live()) return;
        fn();
    });
    steps_.push_back(*id);
    return true;
}

void SystemSteps::cancelAll() {
    if (timers_)
        for (auto id : steps_) timers_->cancel(id);
    steps_.clear();
}

}  // namespace zt
