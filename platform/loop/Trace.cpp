#include "platform/loop/Trace.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace pf {

namespace {
struct Console {
    std::mutex mutex;
    std::function<void(const std::string&)> sink;
    std::atomic<bool> hasSink{false};
    std::atomic<bool> enabled{true};
};
Console& console() {
    static Console c;
    return c;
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
    {
        std::lock_guard lock(c.mutex);
        sink = c.sink;
    }
    if (sink) {
        sink(line);
        return;
    }
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
}

std::function<void(const std::string&)> setTraceSink(std::function<void(const std::string&)> sink) {
    auto& c = console();
    std::lock_guard lock(c.mutex);
    auto old = std::move(c.sink);
    c.sink = std::move(sink);
    c.hasSink = static_cast<bool>(c.sink);
    return old;
}

}  // namespace pf
