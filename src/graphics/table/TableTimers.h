#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "platform/loop/EventLoop.h"
#include "platform/loop/Owner.h"
#include "system/SystemTimers.h"

namespace zt {

/// The timers a table gives its local game system: the table's loop, bound
/// to the table's owner token, so that a system's steps end with the table.
class TableTimers : public SystemTimers {
  public:
    explicit TableTimers(pf::OwnerRef owner) : owner_(std::move(owner)) {}
    ~TableTimers() override { cancelAll(); }

    int64_t now() const override;
    Id schedule(int64_t ms, std::function<void()> fn) override;
    void cancel(Id id) override;
    void cancelAll() override;

  private:
    pf::OwnerRef owner_;
    Id next_ = 1;
    std::map<Id, pf::TaskHandle> pending_;
};

}  // namespace zt
