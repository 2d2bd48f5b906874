#include "support/ManualLoop.h"

#include <chrono>

namespace zt::test {

// Both run at least one turn before they look at the time: on a loaded machine the thread may
// lose the processor for longer than the whole while, and what is ready must still run.
bool ManualLoop::pumpUntil(const std::function<bool()>& pred, int realMs) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(realMs);
    while (!pred()) {
        loop.pumpIo(5);
        if (std::chrono::steady_clock::now() >= end) return pred();
    }
    return true;
}

void ManualLoop::pumpFor(int realMs) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(realMs);
    do {
        loop.pumpIo(2);
    } while (std::chrono::steady_clock::now() < end);
}

}  // namespace zt::test
