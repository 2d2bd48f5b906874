/*
 * Turns an owner's delayed calls into tasks on the calling thread's loop, each carrying the
 * owner's ref so that cancelAll() or destruction voids it.
 */
#include "platform/loop/Owner.h"

#include <cmath>

#include "platform/loop/EventLoop.h"

namespace pf {

TaskHandle Owner::delayedCall(double seconds, std::function<void()> fn) const {
    // Rounds to whole milliseconds: 0.0016 s becomes 2.
    return EventLoop::current().schedule(static_cast<int64_t>(std::llround(seconds * 1000.0)), std::move(fn),
                                         ref());
}

TaskHandle Owner::delayedFrames(int frames, std::function<void()> fn) const {
    return EventLoop::current().scheduleFrames(frames, std::move(fn), ref());
}

TaskHandle Owner::callLater(std::function<void()> fn) const {
    return EventLoop::current().post(std::move(fn), ref());
}

}  // namespace pf
