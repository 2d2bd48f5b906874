#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/loop/Event.h"
#include "platform/loop/Owner.h"

namespace pf {

using ListenerId = uint64_t;

/// Listeners by event type, called in order of priority then registration.
/// Events that bubble travel up eventParent() after the target.
class EventDispatcher {
  public:
    EventDispatcher() : alive_(std::make_shared<bool>(true)) {}
    virtual ~EventDispatcher() { *alive_ = false; }
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    ListenerId addEventListener(const std::string& type, std::function<void(Event&)> fn, OwnerRef owner = {},
                                int priority = 0);
    /// A listener that receives the event as its concrete type (skipped for other types).
    template <class E>
    ListenerId on(const std::string& type, std::function<void(E&)> fn, OwnerRef owner = {},
                  int priority = 0) {
        return addEventListener(
            type,
            [fn = std::move(fn)](Event& e) {
                if (auto* t = dynamic_cast<E*>(&e)) fn(*t);
            },
            owner, priority);
    }
    bool removeEventListener(ListenerId id);
    void removeEventListeners(const std::string& type);
    void removeAllEventListeners();
    bool hasEventListener(const std::string& type) const;
    /// This object or one it bubbles to listens for the type.
    bool willTrigger(const std::string& type) const;

    /// Returns false when a listener prevented the default action.
    bool dispatchEvent(Event& e);
    bool dispatchEvent(const std::string& type) {
        Event e(type);
        return dispatchEvent(e);
    }

  protected:
    /// The next object a bubbling event reaches (the display parent).
    virtual EventDispatcher* eventParent() const { return nullptr; }

  private:
    struct Listener {
        ListenerId id;
        std::string type;
        std::function<void(Event&)> fn;
        OwnerRef owner;
        int priority;
        bool removed = false;
    };
    /// Calls this object's listeners; false when this object died meanwhile.
    bool invoke(Event& e);

    std::vector<std::shared_ptr<Listener>> listeners_;
    std::shared_ptr<bool> alive_;
};

}  // namespace pf
