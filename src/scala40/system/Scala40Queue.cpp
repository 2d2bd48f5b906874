/*
 * Runs delayed calls one at a time, with a timer only for the front step. When that timer fires,
 * runFront takes the step out, starts the next timer and then makes the call; append and remove
 * start a timer when the front changes.
 */
#include "scala40/system/Scala40Queue.h"

#include <algorithm>

namespace zt {

Scala40Queue::~Scala40Queue() {
    clear();
}

void Scala40Queue::setTimers(std::shared_ptr<SystemTimers> timers) {
    // Waiting steps are dropped, and the running timer is cancelled while its own SystemTimers is
    // still held.
    clear();
    timers_ = std::move(timers);
}

uint64_t Scala40Queue::append(int64_t ms, std::function<void()> fn) {
    const uint64_t id = nextId_++;
    steps_.push_back({id, ms, std::move(fn)});
    if (steps_.size() == 1) startFront();
    return id;
}

void Scala40Queue::remove(uint64_t id) {
    auto it = std::find_if(steps_.begin(), steps_.end(), [id](const Step& s) { return s.id == id; });
    if (it == steps_.end()) return;
    const bool front = it == steps_.begin();
    steps_.erase(it);
    // Only the front step has a timer; removing a later one leaves the current delay untouched.
    if (front && running_ == id) {
        if (timers_) timers_->cancel(timer_);
        running_ = 0;
        startFront();
    }
}

void Scala40Queue::clear() {
    if (timers_ && running_) timers_->cancel(timer_);
    running_ = 0;
    steps_.clear();
}

void Scala40Queue::startFront() {
    if (steps_.empty() || !timers_) return;
    running_ = steps_.front().id;
    timer_ = timers_->schedule(steps_.front().ms, [this] { runFront(); });
}

void Scala40Queue::runFront() {
    if (steps_.empty()) return;
    auto fn = std::move(steps_.front().fn);
    steps_.pop_front();
    running_ = 0;
    // The next step's delay counts from now; a step that appends more comes after it.
    startFront();
    // Called last, when the queue is already consistent, so fn may append, remove or clear.
    if (fn) fn();
}

}  // namespace zt
