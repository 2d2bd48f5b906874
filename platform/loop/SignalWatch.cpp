/*
 * Blocks the given signals and reads them from a descriptor that the current loop watches, so the
 * callback runs in an ordinary turn; destruction undoes these steps in reverse.
 */
#include "platform/loop/SignalWatch.h"

#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/loop/EventLoop.h"
#include "platform/loop/Trace.h"

namespace pf {

SignalWatch::SignalWatch(std::initializer_list<int> signals, std::function<void(int)> onSignal)
    : onSignal_(std::move(onSignal)) {
    sigemptyset(&set_);
    for (int s : signals) sigaddset(&set_, s);
    if (pthread_sigmask(SIG_BLOCK, &set_, &previous_) != 0) return;
    fd_ = ::signalfd(-1, &set_, SFD_NONBLOCK | SFD_CLOEXEC);
    if (fd_ < 0) {
        trace(std::string("signals cannot be watched: ") + std::strerror(errno));
        pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
        return;
    }
    watch_ = EventLoop::current().watchFd(fd_, FdRead, [this](int) { onReadable(); });
}

SignalWatch::~SignalWatch() {
    if (fd_ < 0) return;
    // Unwatched before the close, so the loop never polls a closed or reused descriptor number.
    if (auto* loop = EventLoop::currentOrNull()) loop->unwatchFd(watch_);
    ::close(fd_);
    pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

void SignalWatch::onReadable() {
    signalfd_siginfo info;
    // Several signals may be waiting; the non-blocking read fails once none is left, which ends
    // the loop.
    while (::read(fd_, &info, sizeof info) == static_cast<ssize_t>(sizeof info))
        if (onSignal_) onSignal_(static_cast<int>(info.ssi_signo));
}

}  // namespace pf
