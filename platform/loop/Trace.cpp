#include "platform/loop/Trace.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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
    std::atomic<int> consoleLevel{static_cast<int>(TraceLevel::Detail)};
    std::atomic<bool> hasFile{false};
    std::FILE* file = nullptr;
    std::string filePath;
    size_t fileBytes = 0;
    std::string pending;
    std::string pendingFile;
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
    if (c.pending.size() >= TRACE_BUFFER_BYTES || c.pendingFile.size() >= TRACE_BUFFER_BYTES) return true;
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

/// What the console shows of a line: where every line also goes to the log file and the console
/// is not showing detail, a call stack stays in the file (the console keeps the line's message).
std::string consoleText(const Console& c, const std::string& line) {
    if (!c.file || c.consoleLevel <= static_cast<int>(TraceLevel::Detail)) return line;
    const auto stack = line.find("\n\tat ");
    if (stack == std::string::npos) return line;
    return line.substr(0, stack) + " (call stack in " + c.filePath + ")";
}

}  // namespace

bool traceEnabled() {
    return console().hasSink || console().enabled || console().hasFile;
}

void setTraceEnabled(bool on) {
    console().enabled = on;
}

void setTraceConsoleLevel(TraceLevel level) {
    console().consoleLevel = static_cast<int>(level);
}

TraceLevel traceConsoleLevel() {
    return static_cast<TraceLevel>(console().consoleLevel.load());
}

bool setTraceLogFile(const std::string& path) {
    traceFlush();
    auto& c = console();
    std::FILE* file = nullptr;
    int error = 0;
    if (!path.empty()) {
        std::rename(path.c_str(), (path + ".1").c_str());
        file = std::fopen(path.c_str(), "w");
        error = errno;
    }
    {
        std::lock_guard lock(c.mutex);
        if (c.file) std::fclose(c.file);
        c.file = file;
        c.filePath = file ? path : std::string();
        c.fileBytes = 0;
        c.hasFile = file != nullptr;
    }
    if (path.empty() || file) return true;
    trace("cannot write the log file " + path + ": " + std::strerror(error), TraceLevel::Warning);
    return false;
}

void trace(const std::string& line) {
    trace(line, TraceLevel::Notice);
}

void trace(const std::string& line, TraceLevel level) {
    auto& c = console();
    const bool toConsole = c.enabled && static_cast<int>(level) >= c.consoleLevel;
    if (!c.hasSink && !toConsole && !c.hasFile) return;
    std::function<void(const std::string&)> sink;
    bool now = false;
    {
        std::lock_guard lock(c.mutex);
        sink = c.sink;
        if (c.file) {
            c.pendingFile.append(line);
            c.pendingFile.push_back('\n');
        }
        if (!sink && toConsole) {
            c.pending.append(consoleText(c, line));
            c.pending.push_back('\n');
        }
        if (c.file || (!sink && toConsole)) now = needsFlushNow(c);
    }
    if (sink) sink(line);
    if (now) traceFlush();
}

void traceFlush() {
    auto& c = console();
    std::string out, toFile;
    {
        std::lock_guard lock(c.mutex);
        out.swap(c.pending);
        toFile.swap(c.pendingFile);
        c.flushScheduled = false;
        c.flushLoop.reset();
        // Written under the lock, so that lines of two threads keep their order.
        writeOut(out);
        if (c.file && !toFile.empty()) {
            std::fwrite(toFile.data(), 1, toFile.size(), c.file);
            std::fflush(c.file);
            c.fileBytes += toFile.size();
            // A run of days does not fill the disk: the file turns over, keeping one before it.
            if (c.fileBytes >= TRACE_LOG_FILE_BYTES) {
                std::fclose(c.file);
                std::rename(c.filePath.c_str(), (c.filePath + ".1").c_str());
                c.file = std::fopen(c.filePath.c_str(), "w");
                c.fileBytes = 0;
                c.hasFile = c.file != nullptr;
            }
        }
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
