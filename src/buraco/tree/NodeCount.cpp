#include "buraco/tree/NodeCount.h"

#include "buraco/tree/BuracoState.h"

namespace zt {

bool& NodeCount::USE_TIME() {
    // Read by every search; set only at start-up by benchmarks and staff tools.
    static thread_local bool useTime = true;
    return useTime;
}

NodeCount::NodeCount(int64_t maxTimeMs, const pf::Clock& clock)
    : maxTime(maxTimeMs),
      maxTotalNodes(BuracoState::MAX_TOTAL_NODE_GEN()),
      initialTime(clock.monotonicMs()),
      clock_(clock) {}

bool NodeCount::hasToStopByTime(const char*) const {
    if (!USE_TIME()) return false;
    return getTimeElapsedFromStart() > maxTime;
}

}  // namespace zt
