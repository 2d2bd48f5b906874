/*
 * Ties an engine's delayed steps, table calls and bot decisions to the table attached at the
 * moment. Each delayed step is handed to steps_ with a test that reads table_ when it is called,
 * not when the step is scheduled.
 */
#include "system/EngineLink.h"

#include "system/LocalEngineCalls.h"

namespace zt {

void EngineLink::setGui(std::weak_ptr<SystemTable> table) {
    // Replacing one live table by another cancels nothing: waiting steps stay and are then tested
    // against the new table.
    if (table.expired()) steps_.cancelAll();
    table_ = std::move(table);
}

pf::Value EngineLink::tell(const std::string& method, const pf::List& args) const {
    return LocalEngineCalls::tell(table_, method, args, *log_);
}

void EngineLink::later(int64_t ms, std::weak_ptr<const void> owner, std::function<void()> fn) {
    // After "quit" nothing that was already scheduled reaches the table.
    if (!steps_.later(
            ms, std::move(owner), [this] { return !table_.expired(); }, std::move(fn)))
        log_->warn("No timers: a delayed step of {} ms is dropped", ms);
}

void EngineLink::laterFrames(double frames, std::weak_ptr<const void> owner, std::function<void()> fn) {
    if (!steps_.laterFrames(
            frames, std::move(owner), [this] { return !table_.expired(); }, std::move(fn)))
        log_->warn("No timers: a delayed step of {} frames is dropped", frames);
}

void EngineLink::decide(const std::function<void()>& decision) const {
    if (meter_)
        meter_(decision);
    else
        decision();
}

}  // namespace zt
