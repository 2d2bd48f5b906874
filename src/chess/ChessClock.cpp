#include "chess/ChessClock.h"

#include <algorithm>

namespace zt {

ChessClock::ChessClock(int64_t timeMs, Tick tick, pf::OwnerRef owner)
    : total_(std::max<int64_t>(0, timeMs)), tick_(std::move(tick)), owner_(std::move(owner)) {}

ChessClock::~ChessClock() {
    next_.cancel();
}

void ChessClock::start() {
    if (running_ || ended()) return;
    running_ = true;
    startedAt_ = now();
    schedule();
}

void ChessClock::stop() {
    if (!running_) return;
    used_ = std::min(total_, used_ + (now() - startedAt_));
    running_ = false;
    next_.cancel();
}

int64_t ChessClock::remainingMs() const {
    const int64_t used = running_ ? used_ + (now() - startedAt_) : used_;
    return std::max<int64_t>(0, total_ - used);
}

int ChessClock::usedSeconds() const {
    return static_cast<int>((total_ - remainingMs()) / 1000);
}

void ChessClock::schedule() {
    // The next whole second of time left; a remainder below a second runs to 0.
    const int64_t left = remainingMs();
    int64_t wait = left % 1000;
    if (wait == 0) wait = std::min<int64_t>(1000, left);
    next_ = pf::EventLoop::current().schedule(
        wait, [this] { onSecond(); }, owner_);
}

void ChessClock::onSecond() {
    if (!running_) return;
    const int64_t left = remainingMs();
    const int seconds = static_cast<int>((left + 999) / 1000);
    if (left <= 0) {
        used_ = total_;
        running_ = false;
    } else {
        schedule();
    }
    if (tick_) tick_(seconds);
}

}  // namespace zt
