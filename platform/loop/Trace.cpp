#include "platform/loop/Trace.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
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
    // The console's bound: when each line shown in the last window went out (one entry per line on
    // the screen), the latest time seen, and the log lines left out since the last summary.
    std::deque<int64_t> shownAt;
    int64_t lastNow = INT64_MIN / 2;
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

/// Where the whole of a line can be read, as a console note names it: a very long folder name would
/// make the note itself too long for the console.
std::string fileNote(const Console& c) {
    return c.filePath.size() <= TRACE_CONSOLE_LINE_BYTES / 4 ? c.filePath : std::string("the log file");
}

/// How long a shown line counts: the window, and the wait in memory that may put it on the screen later.
constexpr int64_t SHOWN_LINE_COUNTS_MS = TRACE_CONSOLE_WINDOW_MS + TRACE_FLUSH_MS;

/// Under the console's lock: drops the shown lines that have left the window. The bound's time never
/// goes back: a thread whose loop runs on another clock counts as now.
void ageShownLines(Console& c, int64_t now) {
    c.lastNow = std::max(c.lastNow, now);
    while (!c.shownAt.empty() && c.lastNow - c.shownAt.front() >= SHOWN_LINE_COUNTS_MS) c.shownAt.pop_front();
}

/// Under the console's lock: the line that stands for the lines the bound left out, once every line
/// shown before them has left the window (or the process ends). A flood thus shows as bursts at least
/// a window apart, each within the bound, its count the burst's first line.
void summarizeHeldBack(Console& c, int64_t now, bool atExit) {
    if (c.heldBack == 0) return;
    ageShownLines(c, now);
    if (!atExit && !c.shownAt.empty()) return;
    c.pending +=
        std::to_string(c.heldBack) +
        (c.file ? " more lines are in " + fileNote(c) + " only" : std::string(" more lines not shown")) +
        ": the console shows at most " + std::to_string(TRACE_CONSOLE_LINES_PER_WINDOW) + " lines in " +
        std::to_string(TRACE_CONSOLE_WINDOW_MS / 1000) + " s\n";
    c.shownAt.push_back(c.lastNow);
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

/// Under the console's lock: whether a text of `lines` lines may go to standard error now. A flood of
/// lines (a server that sends a call the app refuses, again and again) shows as its first lines and
/// one count. Every line on the screen counts, and one is always kept for the count, so that no
/// window of TRACE_CONSOLE_WINDOW_MS ever holds more than TRACE_CONSOLE_LINES_PER_WINDOW lines.
bool admitToConsole(Console& c, int64_t now, size_t lines) {
    summarizeHeldBack(c, now, false);
    ageShownLines(c, now);
    if (c.heldBack == 0 && c.shownAt.size() + lines + 1 <= size_t(TRACE_CONSOLE_LINES_PER_WINDOW)) {
        c.shownAt.insert(c.shownAt.end(), lines, c.lastNow);
        return true;
    }
    if (c.heldBack++ == 0) {
        // The count is told once the window is quiet, even when no line follows.
        if (EventLoop* loop = EventLoop::currentOrNull()) {
            const int64_t due = c.shownAt.empty() ? 0 : c.shownAt.back() + SHOWN_LINE_COUNTS_MS - c.lastNow;
            loop->schedule(std::max<int64_t>(due, 0), [] { traceFlush(); });
        }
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

/// What the console shows of a line: one line of at most TRACE_CONSOLE_LINE_BYTES bytes, its note
/// included. Where every line also goes to the log file, a call stack (or any further line) stays in
/// the file and the console keeps the line's message; the rest of a very long line stays there too.
/// Without a file, the further lines show, and count, as they come; blank lines at the end never show.
std::string consoleText(const Console& c, const std::string& line) {
    if (c.consoleLevel <= static_cast<int>(TraceLevel::Detail)) return line;
    std::string_view message(line);
    while (!message.empty() && message.back() == '\n') message.remove_suffix(1);
    std::string note;
    if (c.file) {
        const auto more = message.find('\n');
        if (more != std::string_view::npos) {
            message = message.substr(0, more);
            note = " (call stack in " + fileNote(c) + ")";
        }
    } else if (message.find('\n') != std::string_view::npos) {
        // Each line of the text is cut alone, and each counts against the bound.
        std::string out;
        for (size_t at = 0; at <= message.size();) {
            const auto end = std::min(message.find('\n', at), message.size());
            if (!out.empty()) out.push_back('\n');
            out += consoleText(c, std::string(message.substr(at, end - at)));
            at = end + 1;
        }
        return out;
    }
    if (message.size() + note.size() <= TRACE_CONSOLE_LINE_BYTES)
        return message.size() == line.size() ? line : std::string(message) + note;
    note = "... (" + std::to_string(line.size()) + " bytes" +
           (c.file ? "; the whole line in " + fileNote(c) : std::string(", not all shown")) + ")";
    size_t cut = TRACE_CONSOLE_LINE_BYTES - note.size();
    // The line is UTF-8 by now: the cut backs up to the start of a character.
    while (cut > 0 && (static_cast<unsigned char>(message[cut]) & 0xC0) == 0x80) --cut;
    return std::string(message.substr(0, cut)) + note;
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
    c.shownAt.clear();
    c.lastNow = INT64_MIN / 2;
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
    const size_t clean = Utf8Text::firstToEscape(raw, true);
    const bool escape = clean != std::string::npos;
    if (escape) escaped = Utf8Text::escapedFrom(raw, true, clean);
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
        if (!sink && toConsole) {
            std::string shown = consoleText(c, line);
            if (bounded) toConsole = admitToConsole(c, at, 1 + std::count(shown.begin(), shown.end(), '\n'));
            if (toConsole) {
                c.pending.append(shown);
                c.pending.push_back('\n');
            }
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
