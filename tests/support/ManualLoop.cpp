#include "support/ManualLoop.h"

#include <chrono>

namespace zt::test {

bool ManualLoop::pumpUntil(const std::function<bool()>& pred, int realMs) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(realMs);
    while (!pred()) {
        if (std::chrono::steady_clock::now() >= end) return pred();
        loop.pumpIo(5);
    }
    return true;
}

void ManualLoop::pumpFor(int realMs) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(realMs);
    while (std::chrono::steady_clock::now() < end) loop.pumpIo(2);
}

}  // namespace zt::test
