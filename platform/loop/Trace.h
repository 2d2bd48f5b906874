#pragma once

#include <functional>
#include <string>

namespace pf {

/// The runtime's debug console. Lines go to standard error unless a sink is
/// set (tests capture them; the app may mirror them).
void trace(const std::string& line);
/// Whether console lines go anywhere: a sink is set, or the console is on
/// (the default). Callers skip building costly lines when it is false.
bool traceEnabled();
/// Switches writing to standard error on or off (a set sink always receives).
void setTraceEnabled(bool on);
/// Replaces the console sink; an empty function restores standard error.
/// Returns the previous sink.
std::function<void(const std::string&)> setTraceSink(std::function<void(const std::string&)> sink);

}  // namespace pf
