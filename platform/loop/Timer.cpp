/*
 * Repeats a delay by scheduling one loop task at a time: start() arms the first, and tick() arms
 * the next before it dispatches the event.
 */
#include "platform/loop/Timer.h"

#include <cmath>

namespace pf {

Timer::Timer(double delayMs, int repeatCount, OwnerRef owner)
    : delay_(delayMs), repeat_(repeatCount), owner_(owner) {}

Timer::~Timer() {
    *alive_ = false;
    task_.cancel();
}

void Timer::start() {
    if (running_) return;
    running_ = true;
    arm();
}

void Timer::stop() {
    running_ = false;
    task_.cancel();
}

void Timer::reset() {
    stop();
    count_ = 0;
}

void Timer::setDelay(double ms) {
    delay_ = ms;
    if (running_) {
        // Without the cancel both tasks would tick; the new delay counts in full from now.
        task_.cancel();
        arm();
    }
}

void Timer::arm() {
    auto alive = alive_;
    task_ = EventLoop::current().schedule(
        static_cast<int64_t>(std::llround(std::max(1.0, delay_))),
        [this, alive] {
            if (*alive) tick();
        },
        owner_);
}

void Timer::tick() {
    if (!running_) return;
    ++count_;
    // With repeat_ at 3 the third tick is the last; at 0 or below none is.
    bool last = repeat_ > 0 && count_ >= repeat_;
    if (last)
        running_ = false;
    else
        arm();  // re-armed first, so a listener that stops the timer wins
    // A listener may destroy the timer, so this local copy is checked before members are used
    // again.
    auto alive = alive_;
    TimerEvent tickEvent(TimerEvent::TIMER);
    dispatchEvent(tickEvent);
    if (!*alive) return;
    if (last) {
        TimerEvent done(TimerEvent::TIMER_COMPLETE);
        dispatchEvent(done);
    }
}

}  // namespace pf
