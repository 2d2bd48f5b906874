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

namespace zt {

class Logger;

/// What an offline controller holds of its table: the table it calls back (weakly, so a closed
/// table is never kept), its timers and delayed steps, and whether the table has quit. After a quit
/// or with the table gone nothing more reaches the table, and a step still waiting is dropped.
class LocalSystemLink {
  public:
    /// `what` names the controller in the log lines of its failing steps.
    LocalSystemLink(Logger& log, std::string what) : log_(&log), what_(std::move(what)) {}

    void setGui(std::weak_ptr<SystemTable> table);
    void setTimers(std::shared_ptr<SystemTimers> timers);
    /// The timers' clock; 0 without timers.
    int64_t now() const { return timers_ ? timers_->now() : 0; }
    /// Runs the step ms from now while its owner lives and the table has not quit; a failure
    /// inside is logged, never thrown on.
    void after(int64_t ms, std::weak_ptr<const void> owner, std::function<void()> step);
    void cancelAll() { steps_.cancelAll(); }
    /// The table has quit: every step is cancelled and no call reaches a table any more.
    void quit();
    /// A new match at the same controller (a restore, or a new level choice) talks again.
    void reopen() { quit_ = false; }
    bool quitted() const { return quit_; }
    /// One call on the table (undefined after a quit or with the table gone).
    pf::Value tell(const std::string& method, pf::List args = {});

  private:
    Logger* log_;
    std::string what_;
    std::weak_ptr<SystemTable> table_;
    std::shared_ptr<SystemTimers> timers_;
    SystemSteps steps_;
    bool quit_ = false;
};

}  // namespace zt
