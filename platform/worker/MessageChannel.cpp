/*
 * Moves lists from a sending thread to the receiver's loop through a queue guarded by one mutex. A
 * send queues its copy and, if no drain is pending, posts one to that loop; the drain hands
 * messages to the handler until the queue is empty. Posted tasks hold the shared state weakly, so
 * they don't keep it alive.
 */
#include "platform/worker/MessageChannel.h"

#include "platform/loop/EventLoop.h"
#include "platform/worker/ValueCopy.h"

namespace pf {

struct MessageChannel::Shared {
    std::mutex mutex;
    std::deque<ListPtr> queue;
    std::shared_ptr<LoopPoster> poster;
    std::function<void(ListPtr)> handler;
    // True from the posting of a drain until that drain finds nothing left. Three sends before the
    // loop gets to run thus post one task, not three.
    bool scheduled = false;
    bool closed = false;
};

MessageChannel::MessageChannel() : s_(std::make_shared<Shared>()) {}

bool MessageChannel::send(const List& message) {
    // The copy is made here, on the sending thread, before anything is shared.
    ListPtr copy = copyForThread(Value(std::make_shared<List>(message))).list();
    std::lock_guard lock(s_->mutex);
    if (s_->closed) return false;
    s_->queue.push_back(std::move(copy));
    if (s_->poster && !s_->scheduled) {
        s_->scheduled = true;
        std::weak_ptr<Shared> weak = s_;
        if (!s_->poster->post([weak] {
                if (auto s = weak.lock()) drain(s);
            }))
            s_->scheduled = false;
    }
    return true;
}

void MessageChannel::receive(std::function<void(ListPtr)> fn) {
    std::lock_guard lock(s_->mutex);
    s_->handler = std::move(fn);
    s_->poster = EventLoop::current().poster();
    // Messages sent before there was a poster have no task yet, so the first drain is posted here.
    if (!s_->queue.empty() && !s_->scheduled) {
        s_->scheduled = true;
        std::weak_ptr<Shared> weak = s_;
        s_->poster->post([weak] {
            if (auto s = weak.lock()) drain(s);
        });
    }
}

void MessageChannel::drain(const std::shared_ptr<Shared>& s) {
    while (true) {
        ListPtr message;
        std::function<void(ListPtr)> handler;
        {
            std::lock_guard lock(s->mutex);
            if (s->queue.empty() || s->closed) {
                // Cleared under the same lock that saw the queue empty: a send that comes after it
                // sees false and posts a new drain, so its message isn't stranded.
                s->scheduled = false;
                return;
            }
            message = std::move(s->queue.front());
            s->queue.pop_front();
            handler = s->handler;
        }
        // Called with the mutex released, so the handler may itself send on or close this channel
        // without deadlock.
        if (handler) EventLoop::current().guard([&] { handler(message); });
    }
}

void MessageChannel::close() {
    std::lock_guard lock(s_->mutex);
    s_->closed = true;
    s_->queue.clear();
}

bool MessageChannel::isClosed() const {
    std::lock_guard lock(s_->mutex);
    return s_->closed;
}

}  // namespace pf
