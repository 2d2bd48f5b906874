/*
 * Keeps listeners in one list sorted by priority and delivers events to the target, then up its
 * parents. Listeners may add or remove listeners, or destroy dispatchers, while an event is under
 * way. Shared listener records with a removed flag and a shared alive flag per dispatcher make
 * that workable.
 */
#include "platform/loop/EventDispatcher.h"

#include <algorithm>

namespace pf {

namespace {
ListenerId nextListenerId() {
    static thread_local ListenerId next = 1;
    // Ids need only be unique per dispatcher; a per-thread counter keeps them unique overall.
    return next++;
}
}  // namespace

ListenerId EventDispatcher::addEventListener(const std::string& type, std::function<void(Event&)> fn,
                                             OwnerRef owner, int priority) {
    auto l = std::make_shared<Listener>(Listener{nextListenerId(), type, std::move(fn), owner, priority});
    // Inserting before the first lower priority keeps equal ones in registration order: adding 5
    // to 5, 0, 0 gives 5, 5, 0, 0 with the new one second.
    auto pos = std::find_if(listeners_.begin(), listeners_.end(),
                            [&](const auto& x) { return x->priority < priority; });
    listeners_.insert(pos, l);
    return l->id;
}

bool EventDispatcher::removeEventListener(ListenerId id) {
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
        // Erasing alone would not be enough: an invoke() in progress holds the record in its
        // snapshot and skips it only because of the flag.
        if ((*it)->id == id) {
            (*it)->removed = true;
            listeners_.erase(it);
            return true;
        }
    }
    return false;
}

void EventDispatcher::removeEventListeners(const std::string& type) {
    for (auto& l : listeners_)
        if (l->type == type) l->removed = true;
    listeners_.erase(
        std::remove_if(listeners_.begin(), listeners_.end(), [](const auto& l) { return l->removed; }),
        listeners_.end());
}

void EventDispatcher::removeAllEventListeners() {
    for (auto& l : listeners_) l->removed = true;
    listeners_.clear();
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    for (const auto& l : listeners_)
        if (!l->removed && l->type == type && l->owner.alive()) return true;
    return false;
}

bool EventDispatcher::willTrigger(const std::string& type) const {
    for (const EventDispatcher* d = this; d; d = d->eventParent())
        if (d->hasEventListener(type)) return true;
    return false;
}

bool EventDispatcher::invoke(Event& e) {
    // A listener may destroy this object. The local copy of the flag outlives it and tells whether
    // members may still be touched.
    std::shared_ptr<bool> alive = alive_;
    // A snapshot: listeners added during dispatch wait for the next event.
    std::vector<std::shared_ptr<Listener>> snapshot;
    for (const auto& l : listeners_)
        if (l->type == e.type()) snapshot.push_back(l);
    bool prune = false;
    for (auto& l : snapshot) {
        if (l->removed) continue;
        if (!l->owner.alive()) {
            l->removed = prune = true;
            continue;
        }
        e.currentTarget_ = this;
        l->fn(e);
        if (!*alive) return false;
        if (e.stoppedNow_) break;
    }
    // Records of dead owners are erased after the loop, and only here, since hasEventListener() is
    // const and merely ignores them.
    if (prune)
        listeners_.erase(
            std::remove_if(listeners_.begin(), listeners_.end(), [](const auto& l) { return l->removed; }),
            listeners_.end());
    return true;
}

bool EventDispatcher::dispatchEvent(Event& e) {
    e.target_ = this;
    e.phase_ = Event::AT_TARGET;
    e.stopped_ = e.stoppedNow_ = false;
    // The bubbling path is fixed before any listener runs, as the runtime does.
    std::vector<EventDispatcher*> path;
    if (e.bubbles())
        for (EventDispatcher* p = eventParent(); p; p = p->eventParent()) path.push_back(p);
    // The path holds raw pointers, so each ancestor's flag is taken now, while all of them exist.
    // A dead ancestor ends the bubbling.
    std::vector<std::shared_ptr<bool>> pathAlive;
    for (auto* p : path) pathAlive.push_back(p->alive_);

    // When the target dies in its own listener the event does not bubble, but a prevented default
    // is still reported.
    if (!invoke(e)) return !e.isDefaultPrevented();
    e.phase_ = Event::BUBBLING_PHASE;
    for (size_t i = 0; i < path.size() && !e.stopped_; ++i) {
        if (!*pathAlive[i]) break;
        path[i]->invoke(e);
    }
    e.currentTarget_ = nullptr;
    return !e.isDefaultPrevented();
}

}  // namespace pf
