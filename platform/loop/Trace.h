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

/// The runtime's debug console. Lines go to standard error unless a sink is
/// set (tests capture them; the app may mirror them). Standard error gets them
/// in batches: a line waits at most TRACE_FLUSH_MS on the writing thread's
/// loop (at once on a thread without a loop), and what waits is written when
/// the process exits normally and whenever traceFlush is called.
void trace(const std::string& line);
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
