/*
 * Moves a channel's volume to a target in steps that reschedule themselves until the time is up,
 * then calls onComplete.
 */
#include "sound/SoundFade.h"

#include "platform/loop/EventLoop.h"
#include "platform/native/SoundChannel.h"

namespace zt {

std::shared_ptr<SoundFade> SoundFade::start(std::shared_ptr<pf::SoundChannel> channel, double to,
                                            double seconds, std::function<void()> onComplete) {
    auto f = std::make_shared<SoundFade>();
    f->self_ = f;
    f->channel_ = std::move(channel);
    f->from_ = f->channel_ ? f->channel_->volume() : 0;
    f->to_ = to;
    f->startMs_ = pf::EventLoop::current().now();
    f->durationMs_ = static_cast<int64_t>(seconds * 1000);
    f->onComplete_ = std::move(onComplete);
    f->running_ = true;
    f->step();
    return f;
}

void SoundFade::step() {
    int64_t t = pf::EventLoop::current().now() - startMs_;
    bool done = t >= durationMs_;
    // Fading from 1 to 0 over 1000 ms gives 0.75 at 250 ms. The last step sets the target exactly,
    // and a zero duration is done at once, inside start(), without reaching the division.
    double v = done ? to_ : from_ + (to_ - from_) * static_cast<double>(t) / static_cast<double>(durationMs_);
    if (channel_) channel_->setVolume(v);
    if (done) {
        running_ = false;
        if (onComplete_) onComplete_();
        return;
    }
    // The fade keeps itself alive while it runs.
    auto self = self_.lock();
    pf::EventLoop::current().schedule(
        STEP_MS, [self] { self->step(); }, owner_);
}

}  // namespace zt
