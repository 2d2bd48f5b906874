/*
 * Builds log lines and hands them to the console and to an installed forwarder. The level methods
 * and exception end in write, which drops lines below the console level, fills placeholders, names
 * class and caller, prints, then forwards. Levels come from the Config hooks through levelFor,
 * which stores a level once remote configuration has started. The loggers share one LoggerState;
 * its mutex is not recursive, so hooks and forwarder callbacks are copied out under the lock and
 * run after it is released.
 */
#include "utils/Logger.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>

#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Trace.h"

namespace zt {

namespace {

// The mutex guards the logger map, the config, the forwarder fields and the time base. The atomics
// are read without it; a level of -1 means not fixed.
struct LoggerState {
    std::mutex mutex;
    std::map<std::string, std::unique_ptr<Logger>> loggers;
    Logger::Config config;
    Logger::Forwarder forwarder;
    // The loop of the thread that installed the forwarder: lines written on
    // another thread (the worker) are handed over to it.
    std::shared_ptr<pf::LoopPoster> forwarderPoster;
    // Once set, it is only compared with the current loop and never dereferenced; posting goes
    // through forwarderPoster.
    pf::EventLoop* forwarderLoop = nullptr;
    std::atomic<bool> showTime{false};
    std::atomic<int> consoleLevel{-1};
    std::atomic<int> serverLevel{-1};
    bool timeBaseSet = false;
    int64_t wallBase = 0;
    int64_t monoBase = 0;
};

LoggerState& loggerState() {
    // Made on first use, so a logger fetched while another source file's statics are being built
    // finds it ready.
    static LoggerState s;
    return s;
}

std::string environment() {
    auto& s = loggerState();
    std::function<std::string()> env;
    {
        std::lock_guard lock(s.mutex);
        env = s.config.environment;
    }
    std::string e = env ? env() : std::string();
    return e.empty() ? "prod" : e;
}

/// The console level, or the server level with the "server_" key prefix.
int levelFor(std::atomic<int>& fixed, const std::string& prefix) {
    int f = fixed.load();
    if (f >= 0) return f;
    auto& s = loggerState();
    Logger::Config cfg;
    {
        std::lock_guard lock(s.mutex);
        cfg = s.config;
    }
    // For the environment "prod" the keys are "log_level_prod" and "server_log_level_prod".
    std::string key = prefix + environment();
    auto bundle = [&](const std::string& def) { return cfg.bundleConf ? cfg.bundleConf(key, def) : def; };
    // Until the remote service has started, the level is worked out anew on each call and not
    // stored, so an early line cannot freeze the bundle's value. Afterwards the remote name, or
    // else the bundle's, is stored and holds until fixLevels or resetLevels.
    if (cfg.remoteConfigStarted && cfg.remoteConfigStarted()) {
        std::string name = cfg.remoteString ? cfg.remoteString(key) : std::string();
        if (name.empty()) name = bundle("INFO");
        int level = Logger::levelOf(name);
        fixed.store(level);
        return level;
    }
    return Logger::levelOf(bundle("INFO"));
}

void timeBase(int64_t& wall, int64_t& mono) {
    auto& s = loggerState();
    pf::EventLoop* loop = pf::EventLoop::currentOrNull();
    static pf::SystemClock systemClock;
    const pf::Clock& clock = loop ? loop->clock() : static_cast<const pf::Clock&>(systemClock);
    std::lock_guard lock(s.mutex);
    // The first call fixes both bases. Later times are the wall base plus the monotonic time
    // passed, so a change of the system's wall clock does not make the stamps jump.
    if (!s.timeBaseSet) {
        s.wallBase = clock.wallMs();
        s.monoBase = clock.monotonicMs();
        s.timeBaseSet = true;
    }
    wall = s.wallBase;
    mono = clock.monotonicMs() - s.monoBase;
}

std::string demangle(const char* name) {
    int status = 0;
    char* d = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string out = (status == 0 && d) ? d : name;
    // __cxa_demangle allocates its result with malloc, so it is released here; on failure the
    // pointer is null, which free accepts.
    std::free(d);
    return out;
}

}  // namespace

Logger::Logger(std::string full, bool hide) : fullClassName_(std::move(full)), hideClass_(hide) {
    // "utils::NotificationManager" gives "NotificationManager", and "::text" gives "text".
    auto p = fullClassName_.rfind("::");
    className_ = p == std::string::npos ? fullClassName_ : fullClassName_.substr(p + 2);
}

Logger& Logger::getLogger(const std::string& fullClassName, bool hideClass) {
    auto& s = loggerState();
    std::lock_guard lock(s.mutex);
    // Entries are never erased and each logger sits behind a pointer, so a returned reference
    // stays valid as the map grows.
    auto& slot = s.loggers[fullClassName];
    if (!slot) slot.reset(new Logger(fullClassName, hideClass));
    return *slot;
}

int Logger::levelOf(const std::string& name) {
    static const std::map<std::string, int> table = {{"ALL", 0},  {"TRACE", 0}, {"DEBUG", 1}, {"INFO", 2},
                                                     {"WARN", 3}, {"ERROR", 4}, {"FATAL", 5}};
    auto it = table.find(name);
    // Zero is TRACE, so a misspelt console level lets every line through instead of silencing the
    // log.
    return it == table.end() ? 0 : it->second;
}

const char* Logger::levelName(int level) {
    switch (level) {
        case TRACE:
            return "TRACE";
        case DEBUG:
            return "DEBUG";
        case INFO:
            return "INFO";
        case WARN:
            return "WARN";
        case ERROR:
            return "ERROR";
        default:
            return "FATAL";
    }
}

pf::TraceLevel Logger::traceLevel(int level) {
    if (level >= ERROR) return pf::TraceLevel::Error;
    if (level == WARN) return pf::TraceLevel::Warning;
    return level == INFO ? pf::TraceLevel::Info : pf::TraceLevel::Detail;
}

void Logger::configure(Config config) {
    auto& s = loggerState();
    std::lock_guard lock(s.mutex);
    s.config = std::move(config);
}

void Logger::setForwarder(Forwarder forwarder) {
    auto& s = loggerState();
    std::lock_guard lock(s.mutex);
    s.forwarder = std::move(forwarder);
    // The installing thread matters: lines from other threads are posted to its loop. Installed
    // without a loop, the forwarder runs on whichever thread writes.
    s.forwarderLoop = pf::EventLoop::currentOrNull();
    s.forwarderPoster = s.forwarderLoop ? s.forwarderLoop->poster() : nullptr;
}

void Logger::fixLevels(int console, int server) {
    // A negative number fixes nothing: levelFor takes it as unset and asks the hooks again.
    loggerState().consoleLevel = console;
    loggerState().serverLevel = server;
}

void Logger::resetLevels() {
    auto& s = loggerState();
    s.consoleLevel = -1;
    s.serverLevel = -1;
    std::lock_guard lock(s.mutex);
    s.timeBaseSet = false;
}

void Logger::setShowLogTime(bool on) {
    loggerState().showTime = on;
}

bool Logger::enabled(int level) {
    return level >= levelFor(loggerState().consoleLevel, "log_level_");
}

std::string Logger::timeStamp(int64_t wallMs) {
    int64_t ms = wallMs % 86400000;
    // The remainder of a time before 1970 is negative; adding a day brings it back into range.
    if (ms < 0) ms += 86400000;
    // The added 24 keeps the hour from going negative: time 0 gives (0 - 3 + 24) % 24 = 21, so
    // "21:00:00".
    int64_t hour = ((ms / 3600000) - 3 + 24) % 24;
    int64_t minutes = (ms / 60000) % 60;
    int64_t seconds = (ms / 1000) % 60;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", static_cast<int>(hour), static_cast<int>(minutes),
                  static_cast<int>(seconds));
    return buf;
}

// "void zt::Foo::bar(int)" is cut to "void zt::Foo::bar", then to "zt::Foo::bar", split into zt,
// Foo and bar, and returned as "Foo.bar". A name without "::" comes back alone.
std::string Logger::callerName(const char* signature) {
    std::string s = signature ? signature : "";
    // "void zt::Foo::bar(int)" or "zt::Foo::bar()::<lambda()>": keep the qualified name before '('.
    auto paren = s.find('(');
    if (paren != std::string::npos) s = s.substr(0, paren);
    auto space = s.rfind(' ');
    if (space != std::string::npos) s = s.substr(space + 1);
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        auto p = s.find("::", start);
        // At the last part p is npos; the length is then huge and substr stops at the end of the
        // text.
        parts.push_back(s.substr(start, p - start));
        if (p == std::string::npos) break;
        start = p + 2;
    }
    if (parts.size() >= 2) return parts[parts.size() - 2] + "." + parts.back();
    return parts.empty() ? std::string() : parts.back();
}

std::optional<std::string> Logger::getCaller(int frameIndex) {
    std::string env = environment();
    if (env == "prod" || env == "homo") return std::nullopt;
    void* frames[64];
    int n = backtrace(frames, 64);
    // Frame 0 is this function, 1 the function that asked, 2 its caller.
    int wanted = 2 + frameIndex;
    if (wanted >= n) return std::nullopt;
    Dl_info info{};
    // dladdr finds only symbols in the dynamic symbol table, so a frame without one gives no name.
    if (!dladdr(frames[wanted], &info) || !info.dli_sname) return std::nullopt;
    std::string name = demangle(info.dli_sname);
    std::string caller = callerName(name.c_str());
    if (caller.empty()) return std::nullopt;
    return caller;
}

std::string Logger::errorName(const std::exception& e) {
    return demangle(typeid(e).name());
}

std::string Logger::stackTrace(int skip) {
    void* frames[32];
    int n = backtrace(frames, 32);
    std::string out;
    // Starts past this function's own frame and leaves out skip more.
    for (int i = 1 + skip; i < n; ++i) {
        Dl_info info{};
        std::string name = (dladdr(frames[i], &info) && info.dli_sname) ? demangle(info.dli_sname) : "?";
        auto paren = name.find('(');
        if (paren != std::string::npos) name = name.substr(0, paren);
        out += "\n\tat " + name;
    }
    return out;
}

void Logger::write(int level, const LogMessage& m, std::vector<pf::Value> args) {
    try {
        // This test comes first, so a line below the console level reaches neither the console nor
        // the forwarder, whatever the server level is.
        if (level < levelFor(loggerState().consoleLevel, "log_level_")) return;
        std::string text = m.text;
        // Fill "{}" in order; a list argument gives each of its elements.
        std::vector<pf::Value> flat;
        for (auto& a : args) {
            if (a.isList())
                for (const auto& e : *a.list()) flat.push_back(e);
            else
                flat.push_back(std::move(a));
        }
        size_t from = 0;
        for (const auto& a : flat) {
            auto p = text.find("{}", from);
            if (p == std::string::npos) break;
            std::string t = a.isUndefined() ? "null" : a.toText();
            text.replace(p, 2, t);
            // The search goes on behind the inserted text, so a "{}" inside an argument is not
            // filled. "a {} b {}" with the one argument 1 gives "a 1 b {}"; surplus arguments are
            // dropped.
            from = p + t.size();
        }
        if (!hideClass_) {
            std::string env = environment();
            std::string caller;
            if (env != "prod" && env != "homo") caller = callerName(m.loc.function_name());
            text = className_ + (caller.empty() ? "" : "(" + caller + ")") + ": " + text;
        }
        // Level and time go into the console line only; the forwarder gets text without them.
        std::string line = std::string("[") + levelName(level) + "] " + text;
        if (loggerState().showTime) {
            int64_t wall, mono;
            timeBase(wall, mono);
            line = timeStamp(wall + mono) + " " + line;
        }
        pf::trace(line, traceLevel(level));
        // An error line reaches the console at once, with what waited before it: it may be the last.
        if (level >= ERROR) pf::traceFlush();

        auto& s = loggerState();
        Forwarder fw;
        pf::EventLoop* fwLoop;
        std::shared_ptr<pf::LoopPoster> poster;
        {
            std::lock_guard lock(s.mutex);
            fw = s.forwarder;
            fwLoop = s.forwarderLoop;
            poster = s.forwarderPoster;
        }
        // Strictly above, unlike the console test: with the server level at INFO, an INFO line
        // goes to addLog and a WARN line to log.
        const bool toServer = level > levelFor(s.serverLevel, "server_log_level_");
        // Captures by value, because it may run later on another thread, after this call has
        // returned.
        auto forward = [fw, text, level, toServer] {
            if (toServer) {
                if (fw.log) fw.log(text, level);
            } else if (fw.addLog) {
                fw.addLog(text);
            }
        };
        if (fwLoop && pf::EventLoop::currentOrNull() != fwLoop && poster)
            poster->post(forward);
        else
            forward();
    } catch (const std::exception& e) {
        // A failure in logging must not reach the code that logs. It goes straight to trace, since
        // write could fail again in the same way.
        pf::trace(std::string("logger error: ") + e.what());
    } catch (...) {
        pf::trace("logger error: unknown");
    }
}

void Logger::exception(LogMessage m, const std::exception& e) {
    // The stack is that of the place that logs, not of the throw; the 1 leaves out this method's
    // own frame.
    std::string stack = stackTrace(1);
    if (!stack.empty() && stack.front() == '\n') stack.erase(0, 1);
    LogMessage full(m.text + " Error: " + demangle(typeid(e).name()) + ": " + e.what() + "\n" + stack, m.loc);
    // The message carries no placeholders of its own to fill.
    write(ERROR, full, {});
}

void Logger::exception(LogMessage m, std::exception_ptr e) {
    try {
        // Rethrowing is the way to get at the error's type. A null pointer, or something thrown
        // that is no std::exception, falls through to the "unknown" line below.
        if (e) std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        exception(std::move(m), ex);
        return;
    } catch (...) {
    }
    write(ERROR, LogMessage(m.text + " Error: unknown", m.loc), {});
}

}  // namespace zt
