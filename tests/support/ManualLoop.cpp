#include "support/ManualLoop.h"

#include <chrono>

namespace zt::test {

// It runs at least one turn before it looks at the time: on a loaded machine the thread may lose
// the processor for longer than the whole while, and what is ready must still run.
bool ManualLoop::pumpUntil(const std::function<bool()>& pred, int realMs) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(realMs);
    while (!pred()) {
        loop.pumpIo(5);
        if (std::chrono::steady_clock::now() >= end) return pred();
    }
    return true;
}

void ManualLoop::settle() {
    // Bounded: a peer that floods keeps the loop busy for ever.
    for (int turn = 0; turn < 100000 && loop.pumpIo(0); ++turn) {
    }
}

}  // namespace zt::test
