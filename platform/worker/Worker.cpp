/*
 * Runs a body and then an event loop on a thread of its own, and reports its states back to the
 * creator's loop. The Worker and its thread meet in one shared block under a mutex, which holds
 * the quit flag, the posters and the properties. Settings are read when the thread starts, so
 * shared properties must be set before that; ending goes through the quit flag and a task posted
 * to the worker's loop.
 */
#include "platform/worker/Worker.h"

#include "platform/loop/EventLoop.h"
#include "platform/loop/Trace.h"
#include "platform/worker/MessageChannel.h"
#include "platform/worker/ValueCopy.h"

namespace pf {

namespace {
thread_local bool tOnWorker = false;
// Points into the map owned by the running thread's closure; null on a thread that is not a
// worker.
thread_local const std::map<std::string, Value>* tProperties = nullptr;
}  // namespace

// Owned jointly by the Worker and the thread's closure, so it outlives a Worker destroyed while a
// detached thread still runs.
struct Worker::Shared {
    mutable std::mutex mutex;
    State state = State::New;
    bool quit = false;
    std::shared_ptr<LoopPoster> workerPoster;
    std::shared_ptr<LoopPoster> creatorPoster;
    std::function<void(State)> onState;
    std::map<std::string, Value> properties;

    // Records the state and posts the callback to the creator's loop, with the lock already
    // released. If start ran on a thread without a loop there is no poster, and only the stored
    // state changes.
    void report(State s) {
        std::function<void(State)> fn;
        std::shared_ptr<LoopPoster> poster;
        {
            std::lock_guard lock(mutex);
            state = s;
            fn = onState;
            poster = creatorPoster;
        }
        if (fn && poster) poster->post([fn, s] { fn(s); });
    }
};

Worker::Worker(std::function<void()> body) : s_(std::make_shared<Shared>()), body_(std::move(body)) {}

Worker::~Worker() {
    terminate();
}

bool Worker::isPrimordial() {
    return !tOnWorker;
}

// Gives undefined off a worker or for an unknown name. A MessageChannel comes back as the very
// object the creator set, since start shares channels and copies all other values.
Value Worker::getSharedProperty(const std::string& name) {
    if (!tProperties) return Value();
    auto it = tProperties->find(name);
    return it == tProperties->end() ? Value() : it->second;
}

void Worker::setSharedProperty(const std::string& name, const Value& value) {
    std::lock_guard lock(s_->mutex);
    s_->properties[name] = value;
}

void Worker::onStateChange(std::function<void(State)> fn) {
    std::lock_guard lock(s_->mutex);
    s_->onState = std::move(fn);
}

Worker::State Worker::state() const {
    std::lock_guard lock(s_->mutex);
    return s_->state;
}

void Worker::start() {
    // A second start does nothing while the thread has not been joined or detached.
    if (thread_.joinable()) return;
    std::map<std::string, Value> properties;
    // Under a manual clock (tests) the worker's loop runs on the creator's clock and follows it, from
    // before its thread starts, so that none of its timers runs ahead of the creator's time.
    std::shared_ptr<EventLoop> follower;
    {
        std::lock_guard lock(s_->mutex);
        if (s_->quit) return;
        if (auto* loop = EventLoop::currentOrNull()) {
            s_->creatorPoster = loop->poster();
            if (loop->clock().isManual()) {
                follower = std::make_shared<EventLoop>(loop->sharedClock());
                follower->followClock();
            }
        }
        // Copied here, on the creator's thread, so the worker gets values of its own.
        for (const auto& [name, value] : s_->properties)
            properties[name] =
                value.isObject() && value.objectAs<MessageChannel>() ? value : copyForThread(value);
    }
    // The closure takes the shared block and a copy of the body, not the Worker itself, whose
    // lifetime may be shorter.
    auto shared = s_;
    thread_ = std::thread([shared, body = body_, properties = std::move(properties),
                           follower = std::move(follower)]() mutable {
        tOnWorker = true;
        tProperties = &properties;
        // The loop ends on this thread, whichever made it.
        std::shared_ptr<EventLoop> made =
            follower ? std::move(follower) : std::make_shared<EventLoop>();
        EventLoop& loop = *made;
        loop.makeCurrent();
        loop.setUncaughtHandler([](std::exception_ptr e) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& ex) {
                trace(std::string("Uncaught error on the worker: ") + ex.what());
            } catch (...) {
                trace("Uncaught error on the worker");
            }
        });
        {
            std::lock_guard lock(shared->mutex);
            // Checking quit and publishing the poster under one lock leaves no gap for terminate:
            // either its flag is seen here, or it finds the poster and posts the quit.
            if (shared->quit) return;
            shared->workerPoster = loop.poster();
        }
        // The body runs to its end before Running is reported and the loop begins to take tasks.
        loop.guard(body);
        shared->report(State::Running);
        loop.run();
        {
            std::lock_guard lock(shared->mutex);
            // From here on terminate finds no poster and only waits for the thread.
            shared->workerPoster.reset();
        }
        shared->report(State::Terminated);
    });
}

void Worker::terminate() {
    {
        std::lock_guard lock(s_->mutex);
        s_->quit = true;
        if (s_->workerPoster) s_->workerPoster->post([] { EventLoop::current().quit(); });
    }
    if (thread_.joinable()) {
        // A thread cannot join itself, so when the last step is taken on the worker's own thread
        // it is detached; any other caller blocks until the worker has ended.
        if (thread_.get_id() == std::this_thread::get_id())
            thread_.detach();
        else
            thread_.join();
    }
}

}  // namespace pf
