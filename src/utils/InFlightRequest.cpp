/*
 * Lets callers of one kind of request share a single sending. The first join starts the clock and
 * returns true, later joins only queue their callbacks, and answer or fail empties the queue
 * through finish. A sentAt_ of -1 means idle.
 */
#include "utils/InFlightRequest.h"

#include "platform/loop/EventLoop.h"

namespace zt {

int64_t InFlightRequest::now() {
    auto* loop = pf::EventLoop::currentOrNull();
    return loop ? loop->now() : 0;
}

bool InFlightRequest::inFlight() const {
    return sentAt_ >= 0 && now() - sentAt_ < limitMs_;
}

bool InFlightRequest::join(Answer onAnswer, Answer onError) {
    const bool send = !inFlight();
    if (send) {
        // A request that lapsed is given up: its callers are not answered by the new one.
        waiting_.clear();
        // Old event watches go too, so droppedOn has to be called after the join that returned
        // true, not before it.
        watch_.cancelAll();
        sentAt_ = now();
    }
    waiting_.emplace_back(std::move(onAnswer), std::move(onError));
    return send;
}

void InFlightRequest::answer(const pf::Value& result) {
    finish(result, true);
}

void InFlightRequest::fail(const pf::Value& error) {
    finish(error, false);
}

void InFlightRequest::drop() {
    sentAt_ = -1;
    waiting_.clear();
    watch_.cancelAll();
}

void InFlightRequest::droppedOn(pf::EventDispatcher& dispatcher, const std::string& type) {
    dispatcher.addEventListener(
        type, [this](pf::Event&) { drop(); }, watch_);
}

void InFlightRequest::finish(const pf::Value& v, bool ok) {
    // The list is moved out and the state set to idle before any callback runs, so a callback may
    // join again and start a new request.
    auto waiting = std::move(waiting_);
    waiting_.clear();
    sentAt_ = -1;
    watch_.cancelAll();
    for (auto& [onAnswer, onError] : waiting) {
        const Answer& fn = ok ? onAnswer : onError;
        if (fn) fn(v);
    }
}

}  // namespace zt
