/*
 * Runs a thread's work in turns: messages from other threads, then due timers, then at most one
 * frame, with poll() waiting in between for descriptors or a wake-up. Timers, frame listeners and
 * watches have no lock and belong to the loop's own thread; crossQueue_ and publishedDue_ are
 * shared under crossMutex_. On a manual clock advance() steps time from one due entry to the next,
 * and following loops publish their next due time so that the clock does not pass it.
 */
#include "platform/loop/EventLoop.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

#include "platform/loop/Trace.h"

namespace pf {

namespace {
thread_local EventLoop* tCurrent = nullptr;
// A callback that keeps re-posting itself at delay 0 would otherwise spin for ever.
constexpr int kMaxTasksPerTurn = 200000;
// How long the advancing loop waits for a follower's turn before it lets the clock go on: only a
// follower stuck in one callback takes that long.
constexpr int kFollowerWaitMs = 60000;
}  // namespace

// The mutex is held across the post, and the loop's destructor must take it in detach(), so the
// loop cannot vanish between the check and the call. False means that fn was dropped.
bool LoopPoster::post(std::function<void()> fn) {
    std::lock_guard lock(mutex_);
    if (!loop_) return false;
    loop_->postFromAnyThread(std::move(fn));
    return true;
}

void LoopPoster::detach() {
    std::lock_guard lock(mutex_);
    loop_ = nullptr;
}

EventLoop::EventLoop(std::shared_ptr<Clock> clock)
    : clock_(std::move(clock)), poster_(std::make_shared<LoopPoster>(this)) {
    manual_ = dynamic_cast<ManualClock*>(clock_.get());
    wakeFd_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    nextFrameAt_ = static_cast<double>(now());
    // The first loop made on a thread becomes its current one; a later one needs makeCurrent().
    if (!tCurrent) tCurrent = this;
}

EventLoop::~EventLoop() {
    // Leaves the clock and detaches the poster before anything is torn down, so neither reaches a
    // half-destroyed loop.
    if (followed_) followed_->removeFollower(this);
    poster_->detach();
    // The queue owns raw pointers; tasks still pending are deleted without being run.
    while (!timers_.empty()) {
        delete timers_.top();
        timers_.pop();
    }
    if (wakeFd_ >= 0) close(wakeFd_);
    if (tCurrent == this) tCurrent = nullptr;
}

EventLoop& EventLoop::current() {
    if (!tCurrent) throw std::logic_error("no event loop on this thread");
    return *tCurrent;
}

EventLoop* EventLoop::currentOrNull() {
    return tCurrent;
}

void EventLoop::makeCurrent() {
    tCurrent = this;
}

TaskHandle EventLoop::schedule(int64_t delayMs, std::function<void()> fn, OwnerRef owner) {
    auto state = std::make_shared<TaskState>();
    const int64_t due = now() + std::max<int64_t>(0, delayMs);
    timers_.push(new Timed{due, seq_++, std::move(fn), owner, state});
    if (followed_) {
        // Published at once: a message being handled may schedule it, and the advancing loop
        // must not move past it before this turn ends.
        std::lock_guard lock(crossMutex_);
        publishedDue_ = std::min(publishedDue_, due);
    }
    return TaskHandle(state);
}

TaskHandle EventLoop::scheduleFrames(int frames, std::function<void()> fn, OwnerRef owner) {
    auto state = std::make_shared<TaskState>();
    auto left = std::make_shared<int>(std::max(1, frames));
    // Shared because the id is known only once addFrameListener() returns, after the lambda was
    // built.
    auto id = std::make_shared<uint64_t>(0);
    *id = addFrameListener(
        [this, state, left, id, fn = std::move(fn)] {
            if (state->cancelled) {
                removeFrameListener(*id);
                return;
            }
            // With frames = 3 the count goes 2, 1, 0 and fn runs in the third frame.
            if (--*left > 0) return;
            // Removed before fn runs, so a throwing fn is not called again in the next frame.
            removeFrameListener(*id);
            state->done = true;
            fn();
        },
        owner);
    return TaskHandle(state);
}

void EventLoop::postFromAnyThread(std::function<void()> fn) {
    {
        std::lock_guard lock(crossMutex_);
        crossQueue_.push_back(std::move(fn));
        // A message makes a follower due at once, which holds the clock until a turn has handled
        // it.
        if (followed_) publishedDue_ = std::min(publishedDue_, now());
    }
    wakeUp();
}

void EventLoop::followClock() {
    if (!manual_ || followed_) return;
    {
        std::lock_guard lock(crossMutex_);
        publishedDue_ = now();  // busy until the first turn has run
    }
    followed_ = manual_;
    followed_->addFollower(this);
}

int64_t EventLoop::followerDue() const {
    std::lock_guard lock(crossMutex_);
    return publishedDue_;
}

void EventLoop::publishDue() {
    const int64_t due = nextDue();
    {
        std::lock_guard lock(crossMutex_);
        // A message may have arrived since the last drain; it counts as due now, so the new value
        // does not hide it.
        publishedDue_ = crossQueue_.empty() ? due : std::min(due, now());
    }
    followed_->followerSettled();
}

void EventLoop::settleFollowers() {
    if (!manual_ || awaitFollowers(kFollowerWaitMs)) return;
    traceFlush();
    std::fprintf(stderr, "A loop that follows the manual clock has not run what fell due at %lld ms\n",
                 static_cast<long long>(now()));
}

void EventLoop::wakeUp() {
    if (wakeFd_ < 0) return;
    // An eventfd adds up its writes, so several wake-ups before the next read cost a single pass.
    uint64_t one = 1;
    ssize_t r = write(wakeFd_, &one, sizeof one);
    (void)r;
}

void EventLoop::drainCrossThread() {
    // Swapped out under the lock and run without it: a callback that posts or schedules takes the
    // same mutex and would otherwise deadlock.
    std::vector<std::function<void()>> q;
    {
        std::lock_guard lock(crossMutex_);
        q.swap(crossQueue_);
    }
    for (auto& f : q) guard(f);
}

uint64_t EventLoop::addFrameListener(std::function<void()> fn, OwnerRef owner) {
    // After an idle time nextFrameAt_ lies in the past. The first frame is put one interval ahead,
    // 20 ms at 50 fps, and this must be tested before the new listener counts as work.
    if (!hasFrameWork()) nextFrameAt_ = static_cast<double>(now()) + 1000.0 / frameRate_;
    auto l = std::make_shared<FrameListener>(FrameListener{nextId_++, std::move(fn), owner});
    frameListeners_.push_back(l);
    return l->id;
}

void EventLoop::removeFrameListener(uint64_t id) {
    // Only marked, since a frame may be running over a copy of the list; the shared flag makes it
    // skip the listener.
    for (auto& l : frameListeners_)
        if (l->id == id) l->removed = true;
}

bool EventLoop::hasFrameWork() const {
    for (const auto& l : frameListeners_)
        if (!l->removed && l->owner.alive()) return true;
    return false;
}

void EventLoop::setFrameRate(double fps) {
    // Written this way to reject NaN as well as zero and negative rates.
    if (!(fps > 0)) return;
    frameRate_ = std::min(fps, 1000.0);
    // A faster rate pulls the next frame closer; a slower one leaves the frame already planned
    // where it is.
    nextFrameAt_ = std::min(nextFrameAt_, static_cast<double>(now()) + 1000.0 / frameRate_);
}

// The loop does not take over fd: unwatching or destroying the loop leaves it open.
uint64_t EventLoop::watchFd(int fd, int events, std::function<void(int)> fn, OwnerRef owner) {
    auto w = std::make_shared<FdWatch>(FdWatch{nextId_++, fd, events, std::move(fn), owner});
    fds_.push_back(w);
    return w->id;
}

void EventLoop::updateFd(uint64_t id, int events) {
    for (auto& w : fds_)
        if (w->id == id) w->events = events;
}

void EventLoop::unwatchFd(uint64_t id) {
    for (auto& w : fds_)
        if (w->id == id) w->removed = true;
}

int64_t EventLoop::nextDue() const {
    // The largest value stands for nothing due; callers compare against it or take the minimum.
    int64_t due = std::numeric_limits<int64_t>::max();
    if (!timers_.empty()) due = timers_.top()->due;
    // Rounded up to the clock's whole milliseconds: a frame planned at 16.67 is due at 17.
    if (hasFrameWork()) due = std::min(due, static_cast<int64_t>(std::ceil(nextFrameAt_)));
    return due;
}

bool EventLoop::runFrameIfDue() {
    if (!hasFrameWork()) {
        frameListeners_.clear();
        return false;
    }
    double t = static_cast<double>(now());
    if (t < std::floor(nextFrameAt_)) return false;
    double interval = 1000.0 / frameRate_;
    // Stepping from the planned time keeps lateness from adding up. At 50 fps a frame planned at
    // 100 but run at 103 is followed by 120; run at 150, it is followed by 170.
    nextFrameAt_ += interval;
    if (nextFrameAt_ <= t) nextFrameAt_ = t + interval;  // fell behind: no burst of frames
    ++frameCount_;
    // Listeners added during the frame are not in the copy and wait for the next one.
    auto listeners = frameListeners_;
    for (auto& l : listeners) {
        if (l->removed || !l->owner.alive()) continue;
        guard(l->fn);
    }
    frameListeners_.erase(std::remove_if(frameListeners_.begin(), frameListeners_.end(),
                                         [](const auto& l) { return l->removed || !l->owner.alive(); }),
                          frameListeners_.end());
    return true;
}

bool EventLoop::runDue() {
    drainCrossThread();
    bool ran = false;
    int count = 0;
    // Both limits are read after the drain, so a task that a message scheduled without delay still
    // runs in this turn.
    const int64_t t = now();
    const uint64_t seqLimit = seq_;
    while (!timers_.empty() && timers_.top()->due <= t && count < kMaxTasksPerTurn) {
        Timed* task = timers_.top();
        // Tasks made during this turn with delay 0 wait for the next turn.
        if (task->seq >= seqLimit && task->due >= t) break;
        timers_.pop();
        std::unique_ptr<Timed> owned(task);
        // Dropped tasks do not count as work, so they do not shorten the caller's wait.
        if (task->state->cancelled || !task->owner.alive()) continue;
        task->state->done = true;
        ++count;
        ran = true;
        guard(task->fn);
    }
    if (runFrameIfDue()) ran = true;
    return ran;
}

bool EventLoop::pollFds(int timeoutMs) {
    fds_.erase(std::remove_if(fds_.begin(), fds_.end(),
                              [](const auto& w) { return w->removed || !w->owner.alive(); }),
               fds_.end());
    std::vector<pollfd> pfds;
    std::vector<std::shared_ptr<FdWatch>> watches;
    pfds.reserve(fds_.size() + 1);
    // The wake-up descriptor takes slot 0, hence watches[i - 1] below.
    pfds.push_back(pollfd{wakeFd_, POLLIN, 0});
    for (auto& w : fds_) {
        short ev = 0;
        if (w->events & FdRead) ev |= POLLIN;
        if (w->events & FdWrite) ev |= POLLOUT;
        pfds.push_back(pollfd{w->fd, ev, 0});
        watches.push_back(w);
    }
    int n = ::poll(pfds.data(), pfds.size(), timeoutMs);
    // A timeout and a failed poll, such as one interrupted by a signal, both count as nothing run.
    if (n <= 0) return false;
    bool ran = false;
    if (pfds[0].revents & POLLIN) {
        uint64_t v;
        // The descriptor is non-blocking, so the loop ends once the counter has been emptied.
        while (read(wakeFd_, &v, sizeof v) > 0) {
        }
        drainCrossThread();
        ran = true;
    }
    for (size_t i = 1; i < pfds.size(); ++i) {
        short re = pfds[i].revents;
        if (!re) continue;
        auto& w = watches[i - 1];
        // A callback earlier in this round may have removed the watch or ended its owner.
        if (w->removed || !w->owner.alive()) continue;
        int bits = 0;
        if (re & POLLIN) bits |= FdRead;
        if (re & POLLOUT) bits |= FdWrite;
        if (re & (POLLERR | POLLNVAL)) bits |= FdError;
        if (re & POLLHUP) bits |= FdHangup;
        ran = true;
        guard([&] { w->fn(bits); });
    }
    return ran;
}

// Unlike runOnce(), the wait is not shortened to the next timer or frame, and nothing is published
// to a followed clock.
bool EventLoop::pumpIo(int maxWaitMs) {
    bool ran = runDue();
    if (pollFds(ran ? 0 : maxWaitMs)) ran = true;
    if (runDue()) ran = true;
    return ran;
}

bool EventLoop::runOnce(int maxWaitMs) {
    bool ran = runDue();
    int wait = ran ? 0 : maxWaitMs;
    // Manual time does not pass while poll() waits, so only a real clock's due time can limit the
    // wait.
    if (!clock_->isManual()) {
        int64_t due = nextDue();
        if (due != std::numeric_limits<int64_t>::max()) {
            int64_t until = std::max<int64_t>(0, due - now());
            if (wait < 0 || until < wait) wait = static_cast<int>(until);
        }
    }
    // Published before blocking as well, or the advancing loop would wait for a follower that is
    // itself asleep.
    if (followed_ && wait != 0) publishDue();
    if (pollFds(wait)) ran = true;
    if (runDue()) ran = true;
    if (followed_) publishDue();
    return ran;
}

int EventLoop::run() {
    quit_ = false;
    while (!quit_) runOnce(-1);
    return exitCode_;
}

void EventLoop::quit(int code) {
    quit_ = true;
    exitCode_ = code;
    wakeUp();
}

void EventLoop::advance(int64_t ms) {
    auto* manual = dynamic_cast<ManualClock*>(clock_.get());
    if (!manual) throw std::logic_error("advance() needs a manual clock");
    // A negative ms counts as 0: due work runs, but time stands still.
    const int64_t target = now() + std::max<int64_t>(0, ms);
    settleFollowers();
    runDue();
    // Each turn runs or drops at least one due entry, so this ends unless a
    // callback keeps re-posting itself for ever. The clock also stops where a
    // follower has something due; there the follower runs first and what it
    // sent comes in before this loop's own work of that time.
    for (long turns = 0;; ++turns) {
        if (turns > 50'000'000) throw std::logic_error("advance(): work keeps re-posting itself");
        settleFollowers();
        if (betweenTurns_) betweenTurns_();
        // With own work due at 40 and a follower's at 25, the clock stops at 25, the follower
        // runs, its messages are handled, and only then does it go on to 40.
        const int64_t due = std::min(nextDue(), manual->followersDue());
        if (due > target) break;
        if (due > now()) {
            manual->set(due);
            settleFollowers();  // what they sent is drained first by the turn below
        }
        runDue();
    }
    // Nothing more is due up to the target, so the rest of the time passes in one step.
    if (target > now()) {
        manual->set(target);
        settleFollowers();
    }
    runDue();
    if (betweenTurns_) betweenTurns_();
}

void EventLoop::setUncaughtHandler(std::function<void(std::exception_ptr)> handler) {
    uncaught_ = std::move(handler);
}

// Falls back to stderr when no handler is set or when the handler itself throws.
void EventLoop::reportUncaught(std::exception_ptr e) {
    if (uncaught_) {
        try {
            uncaught_(e);
            return;
        } catch (...) {
            // A failing handler must not end the process either.
        }
    }
    traceFlush();  // the console lines before it come first
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        std::fprintf(stderr, "Uncaught exception: %s\n", ex.what());
    } catch (...) {
        std::fprintf(stderr, "Uncaught exception of unknown type\n");
    }
}

// An exception ends only the callback that threw it; the turn goes on with the next one.
void EventLoop::guard(const std::function<void()>& fn) {
    try {
        fn();
    } catch (...) {
        reportUncaught(std::current_exception());
    }
}

}  // namespace pf
