#include "platform/loop/Trace.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>

#include "platform/loop/EventLoop.h"

namespace pf {

namespace {

/// The console: lines gather in memory and reach standard error in one write, so that a busy
/// loop pays for formatting a line, not for a system call per line.
struct Console {
    std::mutex mutex;
    std::function<void(const std::string&)> sink;
    std::atomic<bool> hasSink{false};
    std::atomic<bool> enabled{true};
    std::string pending;
    // The loop whose timer will write what is pending; none when no timer is set. A loop that
    // ends before its timer fires leaves this empty-handed, and the next line sets a new one.
    std::weak_ptr<LoopPoster> flushLoop;
    bool flushScheduled = false;
    bool exitHookSet = false;
};

Console& console() {
    // Never destroyed: lines written while other statics are destroyed still find it.
    static Console* c = new Console;
    return *c;
}

void writeOut(const std::string& text) {
    if (text.empty()) return;
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

void flushAtExit() {
    traceFlush();
}

/// Under the console's lock: makes sure a flush will come, on this thread's loop; true when no
/// loop can do it, so the caller writes at once.
bool needsFlushNow(Console& c) {
    if (!c.exitHookSet) {
        c.exitHookSet = true;
        std::atexit(flushAtExit);
    }
    if (c.pending.size() >= TRACE_BUFFER_BYTES) return true;
    if (c.flushScheduled) {
        auto poster = c.flushLoop.lock();
        if (poster && poster->loop()) return false;
    }
    EventLoop* loop = EventLoop::currentOrNull();
    if (!loop) return true;
    c.flushScheduled = true;
    c.flushLoop = loop->poster();
    loop->schedule(TRACE_FLUSH_MS, [] { traceFlush(); });
    return false;
}

}  // namespace

bool traceEnabled() {
    return console().hasSink || console().enabled;
}

void setTraceEnabled(bool on) {
    console().enabled = on;
}

void trace(const std::string& line) {
    auto& c = console();
    if (!c.hasSink && !c.enabled) return;
    std::function<void(const std::string&)> sink;
    bool now = false;
    {
        std::lock_guard lock(c.mutex);
        sink = c.sink;
        if (!sink) {
            c.pending.append(line);
            c.pending.push_back('\n');
            now = needsFlushNow(c);
        }
    }
    if (sink) {
        sink(line);
        return;
    }
    if (now) traceFlush();
}

void traceFlush() {
    auto& c = console();
    std::string out;
    {
        std::lock_guard lock(c.mutex);
        out.swap(c.pending);
        c.flushScheduled = false;
        c.flushLoop.reset();
        // Written under the lock, so that lines of two threads keep their order.
        writeOut(out);
    }
}

std::function<void(const std::string&)> setTraceSink(std::function<void(const std::string&)> sink) {
    traceFlush();
    auto& c = console();
    std::lock_guard lock(c.mutex);
    auto old = std::move(c.sink);
    c.sink = std::move(sink);
    c.hasSink = static_cast<bool>(c.sink);
    return old;
}

}  // namespace pf
