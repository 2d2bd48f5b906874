/*
 * Puts one flag, quit_, between an offline controller and its table. A step is refused when asked
 * for after a quit and carries a test of the flag for later, while calls to the table also need it
 * to be alive.
 */
#include "system/LocalSystemLink.h"

#include "system/LocalEngineCalls.h"
#include "utils/Logger.h"

namespace zt {

void LocalSystemLink::setGui(std::weak_ptr<SystemTable> table) {
    // A table that goes takes every step of its controller with it.
    if (table.expired()) steps_.cancelAll();
    table_ = std::move(table);
}

void LocalSystemLink::setTimers(std::shared_ptr<SystemTimers> timers) {
    // Kept here as well as in steps_, because now() reads this clock.
    timers_ = std::move(timers);
    steps_.setTimers(timers_);
}

void LocalSystemLink::after(int64_t ms, std::weak_ptr<const void> owner, std::function<void()> step) {
    if (quit_) return;
    steps_.later(
        ms, std::move(owner), [this] { return !quit_; },
        [this, step = std::move(step)] {
            try {
                step();
            } catch (const std::exception& e) {
                log_->exception(LogMessage("Error in a step of " + what_), e);
            }
        });
}

// reopen clears the flag only, so steps cancelled here do not come back.
void LocalSystemLink::quit() {
    steps_.cancelAll();
    quit_ = true;
}

pf::Value LocalSystemLink::tell(const std::string& method, pf::List args) {
    if (quit_ || table_.expired()) return {};
    return LocalEngineCalls::tell(table_, method, args, *log_);
}

}  // namespace zt
