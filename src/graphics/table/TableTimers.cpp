#include "graphics/table/TableTimers.h"

namespace zt {

int64_t TableTimers::now() const {
    auto* loop = pf::EventLoop::currentOrNull();
    return loop ? loop->now() : 0;
}

SystemTimers::Id TableTimers::schedule(int64_t ms, std::function<void()> fn) {
    auto* loop = pf::EventLoop::currentOrNull();
    if (!loop) return 0;
    const Id id = next_++;
    pending_[id] = loop->schedule(
        ms,
        [this, id, fn = std::move(fn)] {
            pending_.erase(id);
            fn();
        },
        owner_);
    return id;
}

void TableTimers::cancel(Id id) {
    auto it = pending_.find(id);
    if (it == pending_.end()) return;
    it->second.cancel();
    pending_.erase(it);
}

void TableTimers::cancelAll() {
    for (auto& [id, handle] : pending_) handle.cancel();
    pending_.clear();
}

}  // namespace zt
