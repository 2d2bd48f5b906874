#include "buraco/tree/NodeCount.h"

#include "buraco/tree/BuracoState.h"
#include "system/BuracoLogger.h"

namespace zt {

std::atomic<bool>& NodeCount::USE_TIME() {
    // Shared by every search of the run, on the table's thread and on the worker; benchmarks and
    // the staff's hard-bots word turn it off.
    static std::atomic<bool> useTime{true};
    return useTime;
}

NodeCount::NodeCount(int64_t maxTimeMs, const pf::Clock& clock)
    : maxTime(maxTimeMs),
      maxTotalNodes(BuracoState::MAX_TOTAL_NODE_GEN()),
      initialTime(clock.monotonicMs()),
      clock_(clock) {
    if (BuracoLogger::DOLOG) BuracoLogger::log("new NodeCount " + std::to_string(maxTimeMs));
}

bool NodeCount::hasToStopByTime(const char* origin) const {
    if (!USE_TIME()) return false;
    const int64_t elapsed = getTimeElapsedFromStart();
    if (elapsed <= maxTime) return false;
    if (BuracoLogger::DOLOG)
        BuracoLogger::log("hasToStopByTime " + std::to_string(elapsed) + "ms " + (origin ? origin : ""));
    return true;
}

}  // namespace zt
