#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace pf {

/// How long a console line may wait in memory before it is written.
constexpr int64_t TRACE_FLUSH_MS = 100;
/// How much console text may wait before it is written at once.
constexpr size_t TRACE_BUFFER_BYTES = 64 * 1024;
/// How large the log file grows before it turns over (to the name with ".1" added).
constexpr size_t TRACE_LOG_FILE_BYTES = 8 * 1024 * 1024;
/// Unless it shows detail, standard error shows at most this many lines in any TRACE_CONSOLE_WINDOW_MS,
/// counted as they stand on the screen and the line that tells how many more there were (the log file
/// has them) included.
constexpr int TRACE_CONSOLE_LINES_PER_WINDOW = 50;
/// No line on standard error is longer than this many bytes (unless it shows detail), the note that
/// says it was cut included; the log file has it whole.
constexpr size_t TRACE_CONSOLE_LINE_BYTES = 2000;
constexpr int64_t TRACE_CONSOLE_WINDOW_MS = 10000;

/// How much a console line matters to the person at the desktop. A bare line
/// is a notice; the chatter of services and stand-ins is detail.
enum class TraceLevel { Detail = 0, Info = 1, Notice = 2, Warning = 3, Error = 4 };

/// The runtime's debug console. Lines go to standard error unless a sink is
/// set (tests capture them; the app may mirror them). Standard error gets them
/// in batches: a line waits at most TRACE_FLUSH_MS on the writing thread's
/// loop (at once on a thread without a loop), and what waits is written when
/// the process exits normally and whenever traceFlush is called. Standard
/// error shows only the lines at or above the console level (and, unless that
/// is Detail, a bounded number of them); the log file, when one is set, gets
/// every line. Control characters other than line breaks and tabs, and bytes
/// that are not UTF-8, are written escaped ("\x1b") everywhere, the sink too.
void trace(const std::string& line);
void trace(const std::string& line, TraceLevel level);
/// The least level standard error shows (Detail, every line, until set).
void setTraceConsoleLevel(TraceLevel level);
TraceLevel traceConsoleLevel();
/// Every console line also goes to this file, which is started anew (the one
/// before kept beside it with ".1" added); false, with a console line, when it
/// cannot be written. An empty path stops the file.
bool setTraceLogFile(const std::string& path);
/// Writes the console lines that wait, now (after an error line, before a
/// direct write to standard error).
void traceFlush();
/// Whether console lines go anywhere: a sink is set, or the console is on
/// (the default). Callers skip building costly lines when it is false.
bool traceEnabled();
/// Switches writing to standard error on or off (a set sink always receives).
void setTraceEnabled(bool on);
/// Replaces the console sink; an empty function restores standard error.
/// Returns the previous sink.
std::function<void(const std::string&)> setTraceSink(std::function<void(const std::string&)> sink);

}  // namespace pf
