// The match options dialog's countdown.
#include "graphics/component/ConfigsCountdown.h"

#include "graphics/component/ConfigsDialog.h"
#include "platform/loop/Timer.h"

namespace zt {

// Runs one timer per `start` and keeps a stopped one aside, so that a tick or the time-out may
// call `stop` on the timer that is calling it.
ConfigsCountdown::ConfigsCountdown() = default;

ConfigsCountdown::~ConfigsCountdown() {
    if (timer_) timer_->stop();
}

void ConfigsCountdown::start(const std::shared_ptr<ConfigsDialog>& dialog, pf::OwnerRef owner,
                             std::function<void()> onTimeout) {
    stop();
    stopped_.reset();
    timer_ = std::make_unique<pf::Timer>(1000, ConfigsDialog::COUNTDOWN_SECONDS, owner);
    pf::Timer* timer = timer_.get();
    // Weak, so a running countdown does not keep a removed dialog alive.
    std::weak_ptr<ConfigsDialog> weak = dialog;
    timer_->addEventListener(
        pf::TimerEvent::TIMER,
        [timer, weak](pf::Event&) {
            if (auto d = weak.lock())
                d->showSecondsLeft(ConfigsDialog::COUNTDOWN_SECONDS - timer->currentCount());
        },
        owner);
    timer_->addEventListener(
        pf::TimerEvent::TIMER_COMPLETE,
        [onTimeout = std::move(onTimeout)](pf::Event&) {
            if (onTimeout) onTimeout();
        },
        owner);
    timer_->start();
}

void ConfigsCountdown::stop() {
    if (!timer_) return;
    timer_->stop();
    // Moved, not destroyed: the handler now running may belong to this timer.
    stopped_ = std::move(timer_);
}

bool ConfigsCountdown::running() const {
    return timer_ && timer_->running();
}

}  // namespace zt
