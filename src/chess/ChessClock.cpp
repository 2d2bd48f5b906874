/*
 * Counts a seat's seconds with a chain of one-second tasks, where each tick schedules the next
 * until the repeat count is reached.
 */
#include "chess/ChessClock.h"

#include <algorithm>

namespace zt {

ChessClock::ChessClock(int repeatCount, Tick tick, pf::OwnerRef owner)
    : repeatCount_(std::max(0, repeatCount)), tick_(std::move(tick)), owner_(std::move(owner)) {}

ChessClock::~ChessClock() {
    next_.cancel();
}

void ChessClock::start() {
    if (running_ || ended()) return;
    running_ = true;
    next_ = pf::EventLoop::current().schedule(1000, [this] { onSecond(); }, owner_);
}

void ChessClock::stop() {
    if (!running_) return;
    running_ = false;
    next_.cancel();
}

void ChessClock::onSecond() {
    if (!running_) return;
    ++ticks_;
    if (ended())
        running_ = false;
    else
        next_ = pf::EventLoop::current().schedule(1000, [this] { onSecond(); }, owner_);
    // Comes last, so at the final tick the callback already finds ended() true and running()
    // false.
    if (tick_) tick_(repeatCount_ - ticks_);
}

}  // namespace zt
