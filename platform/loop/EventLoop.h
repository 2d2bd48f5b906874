#pragma once

#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <queue>
#include <string>
#include <vector>

#include "platform/loop/Clock.h"
#include "platform/loop/Owner.h"

namespace pf {

struct TaskState {
    bool cancelled = false;
    bool done = false;
};

/// A scheduled call that can be cancelled on its own.
class TaskHandle {
  public:
    TaskHandle() = default;
    explicit TaskHandle(std::shared_ptr<TaskState> s) : state_(std::move(s)) {}
    void cancel() {
        if (state_) state_->cancelled = true;
    }
    /// Scheduled and neither run nor cancelled yet.
    bool pending() const { return state_ && !state_->cancelled && !state_->done; }

  private:
    std::shared_ptr<TaskState> state_;
};

class EventLoop;

/// A handle that other threads keep to post to a loop; posting after the loop
/// is gone does nothing.
class LoopPoster {
  public:
    explicit LoopPoster(EventLoop* loop) : loop_(loop) {}
    /// False when the loop no longer exists.
    bool post(std::function<void()> fn);
    void detach();
    /// The loop, or null once it is gone (for objects that may outlive it).
    EventLoop* loop() {
        std::lock_guard lock(mutex_);
        return loop_;
    }

  private:
    std::mutex mutex_;
    EventLoop* loop_;
};

/// File-descriptor readiness flags for watchers.
enum FdEvents : int { FdRead = 1, FdWrite = 2, FdError = 4, FdHangup = 8 };

/// The one UI loop of a thread: posted calls, timers, frame pulses and file
/// descriptor watchers, all on one clock. Nothing sleeps except the wait for
/// the next thing to do; an exception that escapes a callback goes to the
/// uncaught-error handler and the loop goes on.
class EventLoop : private ManualClock::Follower {
  public:
    explicit EventLoop(std::shared_ptr<Clock> clock = std::make_shared<SystemClock>());
    ~EventLoop() override;
    EventLoop(const EventLoop&) = delete;
    EventLoop& operator=(const EventLoop&) = delete;

    /// The loop of this thread. Throws when the thread has none.
    static EventLoop& current();
    static EventLoop* currentOrNull();
    /// Makes this loop the current one of the calling thread.
    void makeCurrent();

    Clock& clock() const { return *clock_; }
    std::shared_ptr<Clock> sharedClock() const { return clock_; }
    int64_t now() const { return clock_->monotonicMs(); }
    int64_t wallNow() const { return clock_->wallMs(); }

    /// Runs fn once after delayMs (0: on a later turn), unless its owner has gone.
    TaskHandle schedule(int64_t delayMs, std::function<void()> fn, OwnerRef owner = {});
    TaskHandle post(std::function<void()> fn, OwnerRef owner = {}) {
        return schedule(0, std::move(fn), owner);
    }
    /// Runs fn after the given number of frame pulses.
    TaskHandle scheduleFrames(int frames, std::function<void()> fn, OwnerRef owner = {});
    /// Safe from any thread: runs fn on this loop's thread.
    void postFromAnyThread(std::function<void()> fn);
    /// For threads that may outlive the loop.
    std::shared_ptr<LoopPoster> poster() const { return poster_; }

    /// Frame pulses at the frame rate; listeners run in registration order.
    uint64_t addFrameListener(std::function<void()> fn, OwnerRef owner = {});
    void removeFrameListener(uint64_t id);
    void setFrameRate(double fps);
    double frameRate() const { return frameRate_; }
    uint64_t frameCount() const { return frameCount_; }

    /// Watches a descriptor; the callback gets FdEvents bits.
    uint64_t watchFd(int fd, int events, std::function<void(int)> fn, OwnerRef owner = {});
    void updateFd(uint64_t id, int events);
    void unwatchFd(uint64_t id);

    /// Runs until quit(); returns the exit code.
    int run();
    void quit(int code = 0);
    bool quitting() const { return quit_; }
    /// One turn: waits at most maxWaitMs for descriptors (real clock: also for
    /// timers), then runs what is ready. Returns whether anything ran.
    bool runOnce(int maxWaitMs);
    /// Manual clock only: moves time forward by ms, running everything that
    /// falls due on the way, in order of due time.
    void advance(int64_t ms);
    /// Manual clock only: runs between the turns of advance(), before the clock moves to the next
    /// due time (a test lets another thread's awaited answer in there, so that it lands at the same
    /// clock time on every run). None by default.
    void setBetweenTurns(std::function<void()> fn) { betweenTurns_ = std::move(fn); }
    /// Manual clock only, before the loop runs on its own thread: it follows the clock that another
    /// thread's loop moves with advance(). It publishes its earliest due time, so that the advancing
    /// loop stops there and waits until it has run what fell due; until its first turn it counts as
    /// busy. A loop that moves the clock itself never follows it.
    void followClock();
    /// The loop that moves a manual clock: whether a follower still has due work it has not run, and
    /// a wait (at most realMs of real time) until none has; false when one still has.
    bool followersBusy() const { return manual_ && manual_->followersBusy(); }
    bool awaitFollowers(int realMs) const { return !manual_ || manual_->awaitFollowers(realMs); }
    /// Runs what is due now without waiting and without moving the clock.
    bool runDue();
    /// Polls descriptors (waiting up to maxWaitMs) and runs their callbacks and
    /// what is due, without moving a manual clock.
    bool pumpIo(int maxWaitMs);

    /// Where exceptions escaping callbacks go. The default prints them.
    void setUncaughtHandler(std::function<void(std::exception_ptr)> handler);
    /// Runs fn, routing an escaping exception to the uncaught-error handler.
    void guard(const std::function<void()>& fn);
    void reportUncaught(std::exception_ptr e);

  private:
    struct Timed {
        int64_t due;
        uint64_t seq;
        std::function<void()> fn;
        OwnerRef owner;
        std::shared_ptr<TaskState> state;
    };
    struct Later {
        bool operator()(const Timed* a, const Timed* b) const {
            return a->due != b->due ? a->due > b->due : a->seq > b->seq;
        }
    };
    struct FrameListener {
        uint64_t id;
        std::function<void()> fn;
        OwnerRef owner;
        bool removed = false;
    };
    struct FdWatch {
        uint64_t id;
        int fd;
        int events;
        std::function<void(int)> fn;
        OwnerRef owner;
        bool removed = false;
    };

    int64_t nextDue() const;  // earliest timer or frame, INT64_MAX when none
    bool runFrameIfDue();
    bool pollFds(int timeoutMs);
    void drainCrossThread();
    void wakeUp();
    bool hasFrameWork() const;
    int64_t followerDue() const override;
    void wakeFollower() override { wakeUp(); }
    /// A follower, after a turn: its next due time (now while posted calls wait).
    void publishDue();
    /// The advancing loop: waits for the followers to run what is due now.
    void settleFollowers();

    std::shared_ptr<Clock> clock_;
    ManualClock* manual_ = nullptr;
    ManualClock* followed_ = nullptr;  // set once, before the loop's thread runs it
    int64_t publishedDue_ = 0;         // under crossMutex_
    std::priority_queue<Timed*, std::vector<Timed*>, Later> timers_;
    uint64_t seq_ = 0;
    std::vector<std::shared_ptr<FrameListener>> frameListeners_;
    double frameRate_ = 24;
    double nextFrameAt_ = 0;
    uint64_t frameCount_ = 0;
    std::vector<std::shared_ptr<FdWatch>> fds_;
    uint64_t nextId_ = 1;
    bool quit_ = false;
    int exitCode_ = 0;
    std::function<void(std::exception_ptr)> uncaught_;
    std::function<void()> betweenTurns_;
    mutable std::mutex crossMutex_;
    std::vector<std::function<void()>> crossQueue_;
    int wakeFd_ = -1;
    std::shared_ptr<LoopPoster> poster_;
};

}  // namespace pf
