#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/value/List.h"
#include "platform/value/Value.h"
#include "system/SystemSteps.h"
#include "system/SystemTable.h"
#include "system/SystemTimers.h"
#include "utils/Logger.h"

namespace zt {

/// What a training engine keeps of its table: the table it calls back (held weakly), its delayed
/// steps on the given timers, which never reach a table that has gone or been dropped, and the meter
/// its bots' decisions run through. Engines own one and forward to it.
class EngineLink {
  public:
    explicit EngineLink(Logger& log) : log_(&log) {}

    /// Attaches the table, or detaches it (none): a detached engine's steps are cancelled.
    void setGui(std::weak_ptr<SystemTable> table);
    void setTimers(std::shared_ptr<SystemTimers> timers) { steps_.setTimers(std::move(timers)); }
    bool hasGui() const { return !table_.expired(); }
    /// Calls the table's method by name (undefined when there is no table or it fails).
    pf::Value tell(const std::string& method, const pf::List& args = {}) const;
    /// Runs fn ms from now while owner lives and the table is attached.
    void later(int64_t ms, std::weak_ptr<const void> owner, std::function<void()> fn);
    /// The same, counted in display frames.
    void laterFrames(double frames, std::weak_ptr<const void> owner, std::function<void()> fn);
    void cancelSteps() { steps_.cancelAll(); }
    size_t pendingSteps() const { return steps_.pending(); }

    using DecisionMeter = std::function<void(const std::function<void()>& decide)>;
    void setDecisionMeter(DecisionMeter meter) { meter_ = std::move(meter); }
    /// Runs a bot's decision, through the meter when one is set.
    void decide(const std::function<void()>& decision) const;
    Logger& log() const { return *log_; }

  private:
    Logger* log_;
    std::weak_ptr<SystemTable> table_;
    SystemSteps steps_;
    DecisionMeter meter_;
};

}  // namespace zt
