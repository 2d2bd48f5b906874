/*
 * Event objects carry a string type plus the state of one dispatch. EventDispatcher, as a friend,
 * writes the target, the phase and the stop flags, while listeners influence the dispatch through
 * the public stop and prevent methods. Subclasses add a payload and pass by reference through the
 * same dispatch, so a listener can cast back to the concrete type.
 */
#pragma once

#include <string>

namespace pf {

class EventDispatcher;

/// An event of the runtime: a string type, its target, and the propagation
/// controls of bubbling events.
class Event {
  public:
    enum Phase { CAPTURING_PHASE = 1, AT_TARGET = 2, BUBBLING_PHASE = 3 };

    // Both flags default to false: a plain event stays at its target, and preventDefault() has no
    // effect on it.
    explicit Event(std::string type, bool bubbles = false, bool cancelable = false)
        : type_(std::move(type)), bubbles_(bubbles), cancelable_(cancelable) {}
    // Makes the class polymorphic, which the dynamic_cast in EventDispatcher::on() depends on.
    virtual ~Event() = default;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    bool cancelable() const { return cancelable_; }
    EventDispatcher* target() const { return target_; }
    EventDispatcher* currentTarget() const { return currentTarget_; }
    Phase eventPhase() const { return phase_; }

    void stopPropagation() { stopped_ = true; }
    // Sets both flags because they are read at different places: stoppedNow_ ends the loop over
    // one object's listeners, stopped_ ends the walk up the parents. stopPropagation() alone lets
    // the remaining listeners of the current object run.
    void stopImmediatePropagation() { stopped_ = stoppedNow_ = true; }
    bool propagationStopped() const { return stopped_; }
    bool immediatePropagationStopped() const { return stoppedNow_; }
    void preventDefault() {
        if (cancelable_) prevented_ = true;
    }
    bool isDefaultPrevented() const { return prevented_; }

    // Event types of the runtime used across the platform layer.
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* CONNECT = "connect";
    static constexpr const char* CLOSE = "close";
    static constexpr const char* CHANGE = "change";
    static constexpr const char* CANCEL = "cancel";
    static constexpr const char* OPEN = "open";
    static constexpr const char* INIT = "init";
    static constexpr const char* RESIZE = "resize";
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* DEACTIVATE = "deactivate";
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* EXIT_FRAME = "exitFrame";
    static constexpr const char* ADDED = "added";
    static constexpr const char* REMOVED = "removed";
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr const char* SELECT = "select";
    static constexpr const char* SCROLL = "scroll";

  private:
    friend class EventDispatcher;
    std::string type_;
    bool bubbles_;
    bool cancelable_;
    bool stopped_ = false;
    bool stoppedNow_ = false;
    // Not reset by dispatchEvent(), unlike the stop flags, so an event object dispatched twice
    // keeps an earlier preventDefault().
    bool prevented_ = false;
    // Plain pointers that do not keep the dispatchers alive; the target stays set after the
    // dispatch.
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
    Phase phase_ = AT_TARGET;
};

/// I/O, network and security errors, and uncaught errors.
class ErrorEvent : public Event {
  public:
    // Only the type reaches the base class, so these events neither bubble nor can be cancelled.
    ErrorEvent(std::string type, std::string text = "", int errorID = 0)
        : Event(std::move(type)), text_(std::move(text)), errorID_(errorID) {}
    const std::string& text() const { return text_; }
    int errorID() const { return errorID_; }

    static constexpr const char* ERROR = "error";
    static constexpr const char* IO_ERROR = "ioError";
    static constexpr const char* NETWORK_ERROR = "networkError";
    static constexpr const char* SECURITY_ERROR = "securityError";

  private:
    std::string text_;
    int errorID_;
};

/// Progress of a transfer; also the socket's data event.
class ProgressEvent : public Event {
  public:
    ProgressEvent(std::string type, double loaded = 0, double total = 0)
        : Event(std::move(type)), bytesLoaded(loaded), bytesTotal(total) {}
    double bytesLoaded;
    double bytesTotal;

    static constexpr const char* PROGRESS = "progress";
    static constexpr const char* SOCKET_DATA = "socketData";
};

// Inherits Event's constructors, so unlike the other two subclasses it can be made bubbling or
// cancelable.
class TimerEvent : public Event {
  public:
    using Event::Event;
    static constexpr const char* TIMER = "timer";
    static constexpr const char* TIMER_COMPLETE = "timerComplete";
};

}  // namespace pf
