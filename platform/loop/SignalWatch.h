#pragma once

#include <signal.h>

#include <cstdint>
#include <functional>
#include <initializer_list>

namespace pf {

/// Signals (a request to end: SIGTERM, SIGINT) as calls on the current loop.
/// The signals are blocked in the calling thread, and so in every thread it
/// starts later, and read from a descriptor that the loop watches: a request
/// is served between two callbacks like any other event, whatever the loop is
/// doing at the time, and nothing runs inside a signal handler. Make it before
/// any other thread starts, so that no thread is left to take the signals.
class SignalWatch {
  public:
    SignalWatch(std::initializer_list<int> signals, std::function<void(int signal)> onSignal);
    ~SignalWatch();
    SignalWatch(const SignalWatch&) = delete;
    SignalWatch& operator=(const SignalWatch&) = delete;

    /// False when the descriptor could not be made (the signals then keep their default action).
    bool ok() const { return fd_ >= 0; }

  private:
    void onReadable();

    int fd_ = -1;
    uint64_t watch_ = 0;
    sigset_t set_{};
    sigset_t previous_{};
    std::function<void(int)> onSignal_;
};

}  // namespace pf
