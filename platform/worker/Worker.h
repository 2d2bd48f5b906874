#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/value/Value.h"

namespace pf {

class LoopPoster;

/// The runtime's background worker: a second thread with its own event loop.
/// It shares nothing with its creator but the start-up values (copied; message
/// channels are handed over as they are) and the channels themselves.
class Worker {
  public:
    enum class State { New, Running, Terminated };

    /// body runs on the worker thread, with the worker's loop current, before
    /// that loop starts; it sets up what the worker listens to.
    explicit Worker(std::function<void()> body);
    /// Terminates the worker.
    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    /// Threads are always available here.
    static bool isSupported() { return true; }
    /// False on a worker thread, true elsewhere.
    static bool isPrimordial();
    /// On the worker thread: a start-up value (undefined when not given).
    static Value getSharedProperty(const std::string& name);

    /// Before start: a value handed to the worker. Channels pass as they are;
    /// anything else is copied when the worker starts.
    void setSharedProperty(const std::string& name, const Value& value);
    /// State changes, reported on the creator's loop.
    void onStateChange(std::function<void(State)> fn);
    State state() const;

    /// Starts the thread (once).
    void start();
    /// Ends the worker's loop and waits for its thread.
    void terminate();

  private:
    struct Shared;
    std::shared_ptr<Shared> s_;
    std::thread thread_;
    std::function<void()> body_;
};

}  // namespace pf
