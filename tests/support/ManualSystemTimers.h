#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <tuple>
#include <unordered_map>

#include "system/SystemTimers.h"

namespace zt::test {

/// The timers of a local game system on a manual clock: time moves only when
/// asked, and every step runs in the order it falls due. Steps that fall due
/// at the same moment run in the order they were scheduled, the system's own
/// (schedule) before the harness's (scheduleLate): a harness that stands in
/// for the table and the user then never races the system it drives.
class ManualSystemTimers : public SystemTimers {
  public:
    int64_t now() const override { return now_; }
    /// The wall reading moves with the manual time from a fixed start (2026-01-01 12:00 UTC).
    int64_t wallNow() const override { return wallStart_ + now_; }
    void setWallStart(int64_t ms) { wallStart_ = ms; }
    Id schedule(int64_t ms, std::function<void()> fn) override { return add(ms, 0, std::move(fn)); }
    /// A harness step: at its moment it runs after every system step due then.
    Id scheduleLate(int64_t ms, std::function<void()> fn) { return add(ms, 1, std::move(fn)); }
    void cancel(Id id) override;
    void cancelAll() override;

    /// Moves the clock to the next step and runs it; false when nothing is left.
    bool runNext();
    /// Moves the clock forward by ms, running every step that falls due, in order.
    void advance(int64_t ms);
    size_t pending() const { return steps_.size(); }

  private:
    using Key = std::tuple<int64_t, int, uint64_t>;  // due, lane, order
    struct Entry {
        Id id;
        std::function<void()> fn;
    };
    Id add(int64_t ms, int lane, std::function<void()> fn);

    int64_t now_ = 0;
    int64_t wallStart_ = 1767268800000LL;
    uint64_t order_ = 0;
    Id nextId_ = 1;
    std::map<Key, Entry> steps_;
    std::unordered_map<Id, Key> keys_;
};

}  // namespace zt::test
