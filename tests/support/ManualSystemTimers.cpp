/*
 * Keeps timer steps in a map sorted by due time, lane and order of scheduling, with a second map
 * from id to key for cancelling; both change together.
 */
#include "support/ManualSystemTimers.h"

#include <algorithm>

namespace zt::test {

SystemTimers::Id ManualSystemTimers::add(int64_t ms, int lane, std::function<void()> fn) {
    const Id id = nextId_++;
    // At time 100, a delay of 50 gives 150, and a negative one falls due at 100.
    const Key key{now_ + std::max<int64_t>(0, ms), lane, order_++};
    steps_.emplace(key, Entry{id, std::move(fn)});
    keys_.emplace(id, key);
    return id;
}

void ManualSystemTimers::cancel(Id id) {
    auto it = keys_.find(id);
    if (it == keys_.end()) return;
    steps_.erase(it->second);
    keys_.erase(it);
}

void ManualSystemTimers::cancelAll() {
    steps_.clear();
    keys_.clear();
}

bool ManualSystemTimers::runNext() {
    if (steps_.empty()) return false;
    auto it = steps_.begin();
    now_ = std::max(now_, std::get<0>(it->first));
    // Moved out and unlisted before the call, as the step may schedule or cancel others.
    auto fn = std::move(it->second.fn);
    keys_.erase(it->second.id);
    steps_.erase(it);
    fn();
    return true;
}

void ManualSystemTimers::advance(int64_t ms) {
    const int64_t until = now_ + std::max<int64_t>(0, ms);
    while (!steps_.empty() && std::get<0>(steps_.begin()->first) <= until) runNext();
    now_ = until;
}

}  // namespace zt::test
