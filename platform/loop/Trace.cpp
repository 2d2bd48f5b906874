#include "platform/loop/Trace.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>

#include "platform/loop/EventLoop.h"
#include "platform/value/Utf8Text.h"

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
    // The console's bound: lines shown in the window that started at windowStart, and the lines
    // left out since the last summary.
    int64_t windowStart = INT64_MIN / 2;
    int shownInWindow = 0;
    int64_t heldBack = 0;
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

/// Under the console's lock: the line that stands for the lines the bound left out, when their window
/// has ended (or the process ends).
void summarizeHeldBack(Console& c, int64_t now, bool atExit) {
    if (c.heldBack == 0 || (!atExit && now >= c.windowStart && now - c.windowStart < TRACE_CONSOLE_WINDOW_MS))
        return;
    c.pending +=
        std::to_string(c.heldBack) +
        (c.file ? " more lines are in " + c.filePath + " only" : std::string(" more lines not shown")) +
        ": the console shows at most " + std::to_string(TRACE_CONSOLE_LINES_PER_WINDOW) + " lines in " +
        std::to_string(TRACE_CONSOLE_WINDOW_MS / 1000) + " s\n";
    c.heldBack = 0;
}

void flushAtExit() {
    {
        auto& c = console();
        std::lock_guard lock(c.mutex);
        summarizeHeldBack(c, 0, true);
    }
    traceFlush();
}

/// The time the bound counts in: the writing thread's loop clock, else the process's.
int64_t consoleNow() {
    if (EventLoop* loop = EventLoop::currentOrNull()) return loop->now();
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

/// Under the console's lock: whether a line may go to standard error now. A flood of lines (a server
/// that sends a call the app refuses, again and again) shows as its first lines and one count.
bool admitToConsole(Console& c, int64_t now) {
    // A time before the window's start (another clock) starts a new window too.
    if (now < c.windowStart || now - c.windowStart >= TRACE_CONSOLE_WINDOW_MS) {
        summarizeHeldBack(c, now, false);
        c.windowStart = now;
        c.shownInWindow = 0;
    }
    if (c.shownInWindow < TRACE_CONSOLE_LINES_PER_WINDOW) {
        ++c.shownInWindow;
        return true;
    }
    if (c.heldBack++ == 0) {
        // The count is told when the window ends, even when no line follows.
        if (EventLoop* loop = EventLoop::currentOrNull())
            loop->schedule(c.windowStart + TRACE_CONSOLE_WINDOW_MS - now, [] { traceFlush(); });
    }
    return false;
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
/// is not showing detail, a call stack stays in the file (the console keeps the line's message), and
/// so does the rest of a very long line.
std::string consoleText(const Console& c, const std::string& line) {
    if (!c.file || c.consoleLevel <= static_cast<int>(TraceLevel::Detail)) return line;
    const auto stack = line.find("\n\tat ");
    if (stack == std::string::npos && line.size() <= TRACE_CONSOLE_LINE_BYTES) return line;
    std::string_view message(line);
    message = message.substr(0, stack);
    if (message.size() <= TRACE_CONSOLE_LINE_BYTES)
        return std::string(message) + " (call stack in " + c.filePath + ")";
    size_t cut = TRACE_CONSOLE_LINE_BYTES;
    // The line is UTF-8 by now: the cut backs up to the start of a character.
    while (cut > 0 && (static_cast<unsigned char>(message[cut]) & 0xC0) == 0x80) --cut;
    return std::string(message.substr(0, cut)) + "... (" + std::to_string(line.size()) +
           " bytes; the whole line in " + c.filePath + ")";
}

}  // namespace

bool traceEnabled() {
    return console().hasSink || console().enabled || console().hasFile;
}

void setTraceEnabled(bool on) {
    console().enabled = on;
}

void setTraceConsoleLevel(TraceLevel level) {
    auto& c = console();
    std::lock_guard lock(c.mutex);
    c.consoleLevel = static_cast<int>(level);
    // A console set up anew counts anew, once it has told what it left out.
    summarizeHeldBack(c, 0, true);
    c.windowStart = INT64_MIN / 2;
    c.shownInWindow = 0;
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

void trace(const std::string& raw, TraceLevel level) {
    auto& c = console();
    bool toConsole = c.enabled && static_cast<int>(level) >= c.consoleLevel;
    if (!c.hasSink && !toConsole && !c.hasFile) return;
    // Text from outside (a nick, a chat line) can carry a terminal's escape sequences.
    std::string escaped;
    const bool escape = Utf8Text::needsEscape(raw, true);
    if (escape) escaped = Utf8Text::escaped(raw, true);
    const std::string& line = escape ? escaped : raw;
    const bool bounded = toConsole && c.consoleLevel > static_cast<int>(TraceLevel::Detail);
    const int64_t at = bounded ? consoleNow() : 0;
    std::function<void(const std::string&)> sink;
    bool now = false;
    {
        std::lock_guard lock(c.mutex);
        sink = c.sink;
        if (c.file) {
            c.pendingFile.append(line);
            c.pendingFile.push_back('\n');
        }
        if (!sink && bounded) toConsole = admitToConsole(c, at);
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
    const int64_t at = consoleNow();
    {
        std::lock_guard lock(c.mutex);
        summarizeHeldBack(c, at, false);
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
