#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <version>
#if defined(__cpp_lib_source_location)
#include <source_location>
#endif
#include <string>
#include <type_traits>
#include <vector>

#include "platform/loop/Trace.h"
#include "platform/value/List.h"
#include "platform/value/Value.h"

namespace zt {

#if defined(__cpp_lib_source_location)
using LogPlace = std::source_location;
#else
/// Where the standard library lacks source locations, the function name alone.
struct LogPlace {
    static LogPlace current(const char* f = __builtin_FUNCTION()) { return LogPlace{f}; }
    const char* function_name() const { return fn; }
    const char* fn;
};
#endif

/// A log message with the place it was written, so a line can name its caller.
struct LogMessage {
    LogMessage(const char* t, LogPlace l = LogPlace::current()) : text(t), loc(l) {}
    LogMessage(std::string t, LogPlace l = LogPlace::current()) : text(std::move(t)), loc(l) {}
    std::string text;
    LogPlace loc;
};

/// Per-class logger with levels and "{}" placeholders. Lines that pass the
/// console level go to the console; those above the server level are also
/// handed to the connection's log (panel, server, crash log), the others to
/// the developer log panel only.
class Logger {
  public:
    static constexpr int TRACE = 0;
    static constexpr int DEBUG = 1;
    static constexpr int INFO = 2;
    static constexpr int WARN = 3;
    static constexpr int ERROR = 4;
    static constexpr int FATAL = 5;

    /// Where configured levels come from; every hook may be empty.
    struct Config {
        std::function<std::string()> environment;   // the environment name ("prod" when empty)
        std::function<bool()> remoteConfigStarted;  // the remote configuration service has started
        std::function<std::string(const std::string& key)> remoteString;  // "" when the key has no value
        std::function<std::string(const std::string& key, const std::string& def)> bundleConf;
    };
    /// Where lines go besides the console (the connection controller).
    struct Forwarder {
        std::function<void(const std::string& text, int level)> log;  // log(text, level, print = false)
        std::function<void(const std::string& text)> addLog;          // panel only
    };

    /// The logger of a name "package::Class" (or "::text"); one per name.
    /// The hide flag counts only when the logger is made.
    static Logger& getLogger(const std::string& fullClassName, bool hideClass = false);

    template <class... A>
    void logtrace(LogMessage m, const A&... args) {
        write(TRACE, m, {toArg(args)...});
    }
    template <class... A>
    void debug(LogMessage m, const A&... args) {
        write(DEBUG, m, {toArg(args)...});
    }
    template <class... A>
    void info(LogMessage m, const A&... args) {
        write(INFO, m, {toArg(args)...});
    }
    template <class... A>
    void warn(LogMessage m, const A&... args) {
        write(WARN, m, {toArg(args)...});
    }
    template <class... A>
    void error(LogMessage m, const A&... args) {
        write(ERROR, m, {toArg(args)...});
    }
    /// At a level chosen when the line is written.
    template <class... A>
    void at(int level, LogMessage m, const A&... args) {
        write(level, m, {toArg(args)...});
    }
    /// ERROR: message, " Error: ", name, ": ", message of the error, a line break and its stack.
    void exception(LogMessage m, const std::exception& e);
    void exception(LogMessage m, std::exception_ptr e);

    /// Would a line of this level be written at all? (No text is built otherwise.)
    bool enabled(int level);

    const std::string& fullClassName() const { return fullClassName_; }
    const std::string& className() const { return className_; }
    bool hideClass() const { return hideClass_; }

    static void setShowLogTime(bool on);
    /// Name ("Class.method") of a function further out on the call stack;
    /// none in the environments "prod" and "homo", or when it cannot be read.
    static std::optional<std::string> getCaller(int frameIndex = 0);

    static void configure(Config config);
    static void setForwarder(Forwarder forwarder);
    /// Level number of a name ("DEBUG" -> 1); unknown names give 0.
    static int levelOf(const std::string& name);
    static const char* levelName(int level);
    /// How much a line of this level matters on the console: below INFO it is detail.
    static pf::TraceLevel traceLevel(int level);
    /// Fixes both levels (tests, and the first line after remote configuration started).
    static void fixLevels(int console, int server);
    /// Forgets fixed levels and the time base, so they are read again.
    static void resetLevels();
    /// "HH:MM:SS" at UTC-3 of a time in ms since 1970.
    static std::string timeStamp(int64_t wallMs);
    /// The readable type name of an error ("std::runtime_error").
    static std::string errorName(const std::exception& e);
    /// A short text of the current call stack (function names, innermost first).
    static std::string stackTrace(int skip = 1);
    /// The "Class.method" form of a compiler function signature.
    static std::string callerName(const char* functionSignature);

  private:
    Logger(std::string full, bool hide);
    void write(int level, const LogMessage& m, std::vector<pf::Value> args);

    template <class T>
    static pf::Value toArg(const T& v) {
        static_assert(
            !std::is_pointer_v<T> || std::is_same_v<std::remove_cv_t<std::remove_pointer_t<T>>, char>,
            "pass the object's text, not a pointer");
        if constexpr (std::is_constructible_v<pf::Value, const T&>)
            return pf::Value(v);
        else
            return pf::Value(v.toString());
    }

    std::string fullClassName_;
    std::string className_;
    bool hideClass_;
};

}  // namespace zt
