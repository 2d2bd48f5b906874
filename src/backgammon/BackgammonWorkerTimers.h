#pragma once

#include "graphics/table/TableTimers.h"
#include "platform/loop/Owner.h"
#include "system/SystemTimers.h"

namespace zt {

/// The referee's timers on the background worker's own loop; its steps end with it.
class BackgammonWorkerTimers : public SystemTimers {
  public:
    int64_t now() const override { return timers_.now(); }
    int64_t wallNow() const override { return timers_.wallNow(); }
    Id schedule(int64_t ms, std::function<void()> fn) override { return timers_.schedule(ms, std::move(fn)); }
    void cancel(Id id) override { timers_.cancel(id); }
    void cancelAll() override { timers_.cancelAll(); }

  private:
    pf::Owner owner_;
    TableTimers timers_{owner_.ref()};
};

}  // namespace zt
